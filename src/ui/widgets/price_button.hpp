#pragma once

#include "core/number/currency.hpp"
#include "platform/engine/canvas/button.hpp"

namespace gw {

/// A button that shows a price, and is grey while the wallet cannot pay it. It can be tapped even then, so that the
/// wallet can say what is lacking. Template: `price-button`.
class PriceButton : public Button {
public:
    void SetPrice(const Currency& value);
    const Currency& Price() const { return price; }
    bool CanPay() const;

    void Draw(device::DrawList& list, const Placement& placement) override;
    /// It also shows whether the player can pay, which its object does not see change.
    bool DrawsFromItsObject() const override { return false; }

private:
    Currency price;
};

}  // namespace gw
