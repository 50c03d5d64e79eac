#pragma once

#include <string>

#include "economy/cards/reward_card.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// A gift box that opens once the game has run for a while. It stands on a button with the text `onlRewardText`.
/// `reward-name` names its timer, and `pays-exp` adds experience to its gold.
class OnlineRewardControl : public Component {
public:
    /// It has opened (true), or has been claimed and waits for its next step.
    Event<bool> OnHasReward;

    /// The cards of its present step, with the Gift Store's bonus.
    RewardCards GetOnlineReward() const;

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;

private:
    void UpdateTime();
    void SetRewardState(bool isOpen);
    void OnClickClaimOnlRewardBtn();
    void OnClickGetOnlRewardBtn(const RewardCards& cards, int coeff);

    std::string rewardName;
    bool paysExp = false;
    bool isHasReward = false;
};

}  // namespace gw
