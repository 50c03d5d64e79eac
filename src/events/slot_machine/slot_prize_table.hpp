#pragma once

#include <array>

#include "events/slot_machine/slot_rules.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class Button;

/// The slot machine's seven prize rows. Only a lit row can be tapped.
class SlotPrizeTable : public Component {
public:
    Event<> OnTapLitRow;

    void ShowPrizes(const Number& bet, bool isInEvent);
    /// Lights the row that has won and fades the others. `SlotRules::loss` shows all alike.
    void Light(int result);

protected:
    void OnCreate() override;

private:
    std::array<Handle<Button>, SlotRules::rowCount> betSlotBtn;
};

}  // namespace gw
