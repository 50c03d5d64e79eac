/*
 * Shows a currency's icon and amount, and asks the wallet anew at each draw whether it can pay, so
 * the disabled picture comes and goes without another SetPrice.
 */
#include "ui/widgets/price_button.hpp"

#include "backend/wallet/user_asset_manager.hpp"
#include "core/media/load_source.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {

void PriceButton::SetPrice(const Currency& value) {
    price = value;
    Find<Image>("icon")->SetPicture(LoadSource::SmallIconCurrency(price.type));
    Find<Text>("amount")->SetText(price.amount.DisplayNumber());
}

bool PriceButton::CanPay() const {
    return UserAssetManager::CanAfford(price);
}

void PriceButton::Draw(device::DrawList& list, const Placement& placement) {
    if (CanPay()) return Button::Draw(list, placement);
    Paint(list, placement, disabledPicture, placement.rect, GetColor());
}

}  // namespace gw
