#pragma once

#include "economy/cards/reward_card.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// A scrolling grid of cards, each of which explains itself when tapped. Template: `reward-cards`.
class CardPackageView : public Component {
public:
    void SetupListCards(const RewardCards& cards);
};

}  // namespace gw
