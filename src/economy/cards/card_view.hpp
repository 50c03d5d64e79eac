#pragma once

#include "economy/cards/reward_card.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;
class Image;
class Text;

/// Shows a card of any kind. It takes no taps until it is given an action. Template: `reward-card`.
class CardView : public Component {
public:
    void SetupCard(const RewardCard& card);
    /// Rewrites the time on a boost card.
    void SetTime(int seconds);

    /// Makes `action` all that a tap does.
    void AddInteractCard(Action action);
    /// Lets a tap open the card's description.
    void ExplainOnTap(const RewardCard& card);
    void RemoveInteractCard();

protected:
    void OnCreate() override;

private:
    Handle<Button> cardBtn;
    Handle<Image> image;
    Handle<Image> iconImage;
    Handle<Object> duration;
    Handle<Text> timeText;
    Handle<Text> coeffText;
};

}  // namespace gw
