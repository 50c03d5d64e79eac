/*
 * Shows a button as paid with diamonds or as paid by watching an ad, depending on the wallet's
 * isNoAds. The button's own picture is kept at creation, and ShowPrice runs at each enable.
 */
#include "backend/ads/ads_button.hpp"

#include "backend/game_data/cloud_common_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/media/load_source.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"

namespace gw {

void AdsButton::OnCreate() {
    // ShowPrice puts this picture back when isNoAds is false, after green has replaced it.
    adsSprite = Find<Button>("")->GetPicture();
}

void AdsButton::ShowPrice() {
    // The long-lived dialogs are built before there is a wallet.
    const auto& wallet = UserAssetManager::Instance->data;
    if (!wallet) return;
    const bool isNoAds = wallet->isNoAds;
    Find<Button>("")->SetPicture(isNoAds ? LoadSource::BtnImage(LoadSource::ButtonSkin::Green) : adsSprite);
    Find<Image>("adPriceIcon")->SetPicture(isNoAds ? "ui/icon/diamond" : "ui/icon/ad");
    Text* price = Find<Text>("adPriceText");
    price->SetActive(isNoAds);
    price->SetText(std::to_string(GameData().noAdsDiamond));
}

}  // namespace gw
