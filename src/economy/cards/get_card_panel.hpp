#pragma once

#include <deque>
#include <vector>

#include "core/save/owed_reward.hpp"
#include "economy/cards/reward_card.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class CardReveal;

/// Reveals won cards one at a time over any scene, and grants each as it is tapped away.
class GetCardPanel : public Singleton<GetCardPanel> {
public:
    /// Queues cards, which are owed from this call on and so cannot be lost. A card on show is granted at once.
    /// `onGetDone` runs when no card is left, which may be at once; it is dropped if the scene ends first.
    static void ShowAndGetCard(const RewardCards& cards, Action onGetDone = {});
    static bool IsShown() { return !Instance->listCard.empty(); }

protected:
    void OnCreate() override;

private:
    struct QueuedCard {
        RewardCard card;
        OwedReward owed;
    };

    void OffShowCard();
    void ShowNext();
    void ShowSingleCard(const RewardCard& card);
    void ShowCaptions();
    void Abandon();

    /// The first is on show.
    std::deque<QueuedCard> listCard;
    std::vector<Action> whenDone;
    Handle<CardReveal> bgGetCard;
    Handle<Object> captions;
};

}  // namespace gw
