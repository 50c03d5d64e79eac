#pragma once

#include "economy/cards/reward_card.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Flips a card over a darkened screen, in the light of its rarity. Template: `card-reveal`.
class CardReveal : public Component {
public:
    /// The card lies face up. Until then all input is blocked.
    Event<> OnRevealed;
    /// The player has tapped to go on.
    Event<> OnDismiss;

    void Show(LevelCard rarity);
    void Hide();
    bool IsShown() const { return GetObject()->IsActiveSelf(); }
    Vec2 CardPosition() const { return cardPos->WorldPosition(); }

protected:
    void OnCreate() override;
    /// The rays turn only while they can be seen.
    void OnEnable() override;
    void OnDisable() override;

private:
    Task Reveal(LevelCard rarity);
    Task TurnFaceUp();

    Handle<Object> cardPos;
    Handle<Object> turningCard;
    Handle<Object> halo;
    Handle<Object> rays;
};

}  // namespace gw
