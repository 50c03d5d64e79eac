#pragma once

#include "army/barrack/showed_card_data.hpp"
#include "core/save/owed_reward.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class CardReveal;
class RewardsView;

/// Reveals a unit that was gained or fused, over any scene, and grants its rewards as it is tapped away.
class GetArmyPanel : public Singleton<GetArmyPanel> {
public:
    /// Replaces the card on show, whose rewards are granted. The new card's are owed from this call on.
    static void ShowArmy(const ShowedCardData& card);
    static bool IsShown();
    /// Closes the card on show, if any, and grants its rewards.
    void OffShowCard();

protected:
    void OnCreate() override;

private:
    void ShowSingleCard(const ShowedCardData& card);
    void Hide();

    Handle<CardReveal> bgGetCard;
    Handle<Object> captions;
    Handle<RewardsView> rewardsView;
    OwedReward owedBonus;
};

}  // namespace gw
