/*
 * Sells potion packs for diamonds, at half price while a potion event runs, and shows the banner
 * of that event. The calendar drives it: ticks refresh the countdown, while the end of an event or
 * of the calendar's setup redraws banners and prices together. The price set on a pack's button is
 * also the one charged, so `SetupPackages` decides both what the player sees and what he pays.
 */
#include "events/gift_store/potion_gift_control.hpp"

#include "backend/analytics/ga_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/toolbox/master.hpp"
#include "events/calendar/onl_events_manager.hpp"
#include "events/calendar/panel_event_control.hpp"
#include "events/gift_store/gift_store_control.hpp"
#include "missions/benefits/online_reward_control.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/rewards/money_effect.hpp"
#include "ui/widgets/price_button.hpp"

namespace gw {
namespace {

constexpr float eventPriceRate = 0.5f;

/// The potion event that runs, or null. Noel comes before the sale.
const OnlEventsManager::OnlEvent* RunningEvent() {
    const OnlEventsManager& calendar = *OnlEventsManager::Instance;
    if (calendar.noelPotionEvent.IsInEvent()) return &calendar.noelPotionEvent;
    return calendar.salePotionEvent.IsInEvent() ? &calendar.salePotionEvent : nullptr;
}

bool IsNoel() {
    return OnlEventsManager::Instance->noelPotionEvent.IsInEvent();
}

}  // namespace

// The first part rises by one every second pack and the second alternates. Packs 0, 1 and 2 hold
// {1, 1}, {1, 50} and {2, 1}, against full prices of {0, 100}, {1, 5} and {1, 100}.
Number PotionGiftControl::PotionsInPackage(int pack) {
    return {pack / 2 + 1, pack % 2 == 0 ? 1.0f : 50.0f};
}

Number PotionGiftControl::RequiredDiamond(int pack) {
    return {(pack + 1) / 2, pack % 2 == 0 ? 100.0f : 5.0f};
}

Object* PotionGiftControl::Pack(int pack) const {
    return Find("potionPack" + std::to_string(pack));
}

void PotionGiftControl::OnCreate() {
    for (int pack = 0; pack < packCount; ++pack) {
        Pack(pack)->Find<Text>("potions/label")->SetText(PotionsInPackage(pack).DisplayNumber());
        Pack(pack)->Find<Text>("realDiamondText")->SetText("(" + RequiredDiamond(pack).DisplayNumber() + ")");
        Pack(pack)->Find<Button>("buyPgBtn")->SetOnClick(this, [this, pack] { OnClickBuyPgBtn(pack); });
    }
    for (auto* event : {&OnlEventsManager::Instance->noelPotionEvent, &OnlEventsManager::Instance->salePotionEvent}) {
        event->OnTimeEventChange.Subscribe(this, &PotionGiftControl::UpdateEventTime);
        event->OnTimeEventDone.Subscribe(this, &PotionGiftControl::InitEventBanner);
    }
    OnlEventsManager::OnInitEventDone.Subscribe(this, &PotionGiftControl::InitEventBanner);
    InitNote();
    // Sets the first prices within `OnCreate`, so the buttons bound above do not wait for a
    // calendar event to get one.
    InitEventBanner();
}

void PotionGiftControl::InitNote() {
    const PanelEventControl& badges = *PanelEventControl::Instance;
    // With no event running this picks the sale note, but the call below then passes null, so the
    // box counts on its tab alone.
    const auto eventNote = IsNoel() ? badges.noelPotionNote : badges.salePotionNote;
    GiftStoreControl::Instance->CountOnlReward(Find<OnlineRewardControl>("potionGiftBtn"), GiftStoreControl::potionTab,
                                               RunningEvent() ? eventNote : nullptr);
}

// Reads the calendar afresh on each call, so it serves the start and the end of an event alike. If
// both events run, only the Noel banner shows, and the price is still halved just once.
void PotionGiftControl::InitEventBanner() {
    const bool isInEvent = RunningEvent() != nullptr;
    Find("defaultBanner")->SetActive(!isInEvent);
    Find("noelBanner")->SetActive(IsNoel());
    Find("saleBanner")->SetActive(isInEvent && !IsNoel());
    UpdateEventTime();
    SetupPackages(isInEvent);
}

void PotionGiftControl::UpdateEventTime() {
    const OnlEventsManager::OnlEvent* event = RunningEvent();
    // Ticks of either event arrive here, but the text shows the time of the one that
    // `RunningEvent` prefers.
    if (!event) return;
    auto* text = Find(IsNoel() ? "noelBanner" : "saleBanner")->Find<ChangeTextLanguageControl>("bannerDescripText");
    text->SetInserts({Master::ConvertSecond(event->currentTimeEvent)});
}

void PotionGiftControl::SetupPackages(bool isHalfPrice) {
    for (int pack = 0; pack < packCount; ++pack) {
        const Number price = isHalfPrice ? RequiredDiamond(pack) * eventPriceRate : RequiredDiamond(pack);
        Pack(pack)->Find<PriceButton>("buyPgBtn")->SetPrice({CurrencyType::diamond, price});
        Pack(pack)->Find("realDiamondText")->SetActive(isHalfPrice);
        Pack(pack)->Find("sale")->SetActive(isHalfPrice);
    }
}

// Charges the price stored on the button, not a newly computed one, so the player pays what he was
// shown. If the wallet refuses, nothing is given or tracked.
void PotionGiftControl::OnClickBuyPgBtn(int pack) {
    if (!UserAssetManager::SubtractCurrenciesUser(Pack(pack)->Find<PriceButton>("buyPgBtn")->Price())) return;
    MoneyEffect::PlayMoneyEffect({CurrencyType::potion, PotionsInPackage(pack)}, Pack(pack)->WorldPosition());
    GAManager::TrackBuyPotionPack(pack);
}

}  // namespace gw
