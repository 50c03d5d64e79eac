#pragma once

#include <array>
#include <initializer_list>

#include "economy/cards/strip_contents.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Shows a reward in one row and pays it all at once. Template: `reward-strip`.
class RewardsView : public Component {
public:
    using Elements = std::initializer_list<RewardElement>;

    /// With `anim` the elements pop up one after another, if the strip is showing.
    void SetupRewards(const RewardCards& cards, bool anim = false);
    void SetupRewards(std::span<const Currency> currencies, bool anim = false);
    void ResetValue() { Show({}, false); }
    const StripContents& Contents() const { return contents; }
    /// The world position of the place that shows a card; the middle for energy, which has none.
    Vec2 PositionOf(const RewardCard& card) const;

    /// Changes only what is shown.
    void MultipleRewardValue(float coeff, Elements exceptedItems = {});
    /// Pays everything, even while hidden; the chest and the excepted elements at x1. The strip keeps its values, so
    /// a second call pays again.
    void ClaimAllReward(int coeff = 1, Elements exceptedItems = {}) const;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Show(StripContents shown, bool anim);
    Task PopUp();
    void ShowChest() const;

    std::array<Handle<Object>, StripContents::valueCount + 1> rewardElements;
    StripContents contents;
    TaskHandle popUp;
};

}  // namespace gw
