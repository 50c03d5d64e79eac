#pragma once

#include "economy/cards/reward_card.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

class TechInforBoard;

/// Keeps the HUD's boost board, on whose object it stands, in step with the running cards.
class RunningTechDisplay : public Component {
protected:
    void OnCreate() override;

private:
    /// Shows a type's total in the colour of its best running card, and the time of the one that ends first.
    void UpdateRow(CardTechType type);
    void UpdateAllRows();
    void ActionOnEndUseCard(const TechCard& card);

    Handle<TechInforBoard> board;
};

}  // namespace gw
