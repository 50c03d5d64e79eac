/*
 * Shows a hopping parcel where a carrier leaves it, and on a tap hides it and plays the gold
 * effect from its place.
 */
#include "ui/decorations/map_gift.hpp"

#include "backend/wallet/user_asset_manager.hpp"
#include "core/media/music_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "ui/input/click_2d_item.hpp"
#include "ui/rewards/money_effect.hpp"

namespace gw {
namespace {

constexpr float goldCoeff = 15;
constexpr float hopHeight = 0.3f;
constexpr float hopSeconds = 0.4f;

}  // namespace

void MapGift::OnCreate() {
    Find<Click2dItem>("")->OnClick.Subscribe(this, &MapGift::OnClickGift);
    TweenManager::Rotate(Find("rays"), 12);
}

void MapGift::Leave(Vec2 place) {
    GetObject()->SetPosition(place);
    SetActive(true);
    StartTask(Hop());
}

Task MapGift::Hop() {
    Object* parcel = Find("parcel");
    for (;;) {
        co_await TweenManager::TweenMoveAnchorTimeY(parcel, hopHeight, hopSeconds);
        // Falls with growing speed, back to zero, so a full hop takes 0.8 seconds.
        co_await TweenManager::TweenMoveAnchorTimeY(parcel, 0, hopSeconds).SetEase(Ease::InQuad);
    }
}

void MapGift::OnClickGift() {
    MusicManager::PlaySound("click_Xmas");
    // This also releases the carriers: the train polls IsActive before it drives off, and the
    // helicopter checks it before each gap.
    SetActive(false);
    const Currency gold{CurrencyType::gold, UserAssetManager::GetCurrenciesByCoeff(CurrencyType::gold, goldCoeff)};
    MoneyEffect::PlayMoneyEffect(gold, GetObject()->WorldPosition());
}

}  // namespace gw
