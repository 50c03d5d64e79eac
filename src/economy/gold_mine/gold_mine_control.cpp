/*
 * Lays out the mine's slots, prices the next site, rebuilds factories at a higher tier and runs
 * the auto-collect countdown. Slots are filled in the order of the records, and one site follows
 * them until the maximum is reached. Prices depend on the number of records, so they are refreshed
 * when a new site is set up, and whether the player can pay is checked again when currencies
 * change. Auto-collect is switched through OnAutoCollect, which this class and its factories both
 * listen to.
 */
#include "economy/gold_mine/gold_mine_control.hpp"

#include <fmt/format.h>

#include "backend/ads/ad_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/language/text_data.hpp"
#include "economy/buildings/bot_view_panel.hpp"
#include "economy/cards/card_package_view_dialog.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "economy/gold_mine/gold_factory_control.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "economy/gold_mine/gold_mine_upgrade_display.hpp"
#include "economy/gold_mine/mine_progress.hpp"
#include "events/gift_store/tech_gift_control.hpp"
#include "missions/mission_data_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/render/camera.hpp"
#include "ui/camera/camera_controller.hpp"
#include "ui/camera/focus_panel_manager.hpp"
#include "ui/city_map/city_map.hpp"
#include "ui/city_map/city_plan.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/home/ui_main_menu_control.hpp"
#include "ui/notices/notice_text.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {

namespace {

constexpr float unaffordableOpacity = 0.5f;
constexpr float spotlightFadeSeconds = 0.5f;

/// The gift store's second ad package comes with auto-collect too.
RewardCards AutoCollectCards() {
    return TechGiftControl::PackageCards(1);
}

void EndSpotlight() {
    // A sheet that was opened meanwhile has taken over both the spotlight and the camera.
    if (BotViewPanel::IsOpen()) return;
    FocusPanelManager::SetOffFocusDarkPanel();
    // Undoes the lock set by ShowRebuilding, unless a panel or dialog is open by now.
    if (!FullSizePanelManager::IsAnyOpen() && !Dialog::IsOpenDialog()) CameraController::UnLockMoveCamera();
}

}  // namespace

// Gives null for a number outside the slots. The slots include the site, so a factory that is
// found need not be running.
GoldFactoryControl* GoldMineControl::GetFactory(int orderNumber) {
    const auto& slots = Instance->slots;
    return orderNumber >= 0 && orderNumber < std::ssize(slots) ? slots[orderNumber].Get() : nullptr;
}

void GoldMineControl::OnCreate() {
    data = GoldFactoryDataManager::Instance->data;
    UserAssetManager::OnChangeCurrencies.Subscribe(this, &GoldMineControl::UpdatePrice);
    MainMenuControl::SetUpAllFactories.Subscribe(this, &GoldMineControl::SetupAllAvailableFactories);
    OnAutoCollect.Subscribe(this, &GoldMineControl::ActionOnAutoCollect);
}

void GoldMineControl::SetupAllAvailableFactories() {
    if (IsAutoCollect()) RunCountTimeAutoCollect();
    UIMainMenuControl::Instance->SetAutoCollect(IsAutoCollect());
    if (MissionDataManager::Instance->mainData->currentMainMissionChapter != 0)
        UIMainMenuControl::Instance->InitFocusUI();
    while (std::ssize(slots) < data->NumberFactory()) AddSlot()->RunFactory();
    // With 3 records, slots 0 to 2 are running by now, and the site becomes slot 3.
    SetupNextSlot();
}

GoldFactoryControl* GoldMineControl::AddSlot() {
    // Taken before the slot is appended, so the order, the index in slots and the index of the
    // record agree.
    const auto order = static_cast<int>(slots.size());
    Object* object = CityMap::AddLayout(GetObject(), "gold_mine/factory", CityPlan::Get().factories.at(order));
    object->name = fmt::format("factory{}", order);
    GoldFactoryControl* factory = slots.emplace_back(object->Get<GoldFactoryControl>());
    factory->orderNumberOfGoldFactory = order;
    return factory;
}

void GoldMineControl::SetupNextSlot() {
    // Null at the maximum, which makes the calls below hide the price tags and turn off the
    // notice.
    nextGoldFactory = IsMaxFactory() ? nullptr : AddSlot();
    if (nextGoldFactory) nextGoldFactory->SetupForBuild();
    SetFactoryPrice();
    UpdatePrice();
}

// Gold first, then diamonds; UpdatePrice and SetFactoryPrice rely on this order. Both prices are
// for the factory after those already built.
std::array<Number, 2> GoldMineControl::PriceOfFactory() const {
    const FactoriesStats& stats = GameData().factoriesStats;
    return {stats.GetMoneyFactoryPrice(data->NumberFactory(), true),
            stats.GetMoneyFactoryPrice(data->NumberFactory(), false)};
}

void GoldMineControl::SetFactoryPrice() {
    Object* siteTag = Find("priceFactory");
    if (nextGoldFactory) siteTag->SetPosition(nextGoldFactory->GetObject()->Position());
    for (Object* tag : {siteTag, UIMainMenuControl::Instance->buildFactory->Find("factoryPrice")}) {
        tag->SetActive(nextGoldFactory);
        tag->Find<Text>("label")->SetText(PriceOfFactory()[0].DisplayNumber());
    }
}

void GoldMineControl::UpdatePrice() {
    const auto [gold, diamonds] = PriceOfFactory();
    // Either currency is enough. The player's level is left to CheckBuildFactory.
    const bool canBuy = nextGoldFactory && (UserAssetManager::CanAfford({CurrencyType::gold, gold}) ||
                                            UserAssetManager::CanAfford({CurrencyType::diamond, diamonds}));
    Object* button = UIMainMenuControl::Instance->buildFactory->GetObject();
    button->Find("icon")->SetOpacity(canBuy ? 1 : unaffordableOpacity);
    if (canBuy) {
        NoticeEffectManager::SetSquareEffect(button);
        NoticeEffectManager::SetNoticeIcon(button);
    } else {
        NoticeEffectManager::SetOffSquareEffect(button);
        NoticeEffectManager::SetOffNoticeIcon(button);
    }
}

bool GoldMineControl::CheckBuildFactory() const {
    const int required = RequiredLevelToBuild(data->NumberFactory());
    if (UserAssetManager::Instance->data->level >= required) return true;
    // Levels are stored from 0 and shown from 1: a required 4 reads as 5.
    NoticeText::ShowFlashText("gold mine upgrade", "cannot build", {std::to_string(required + 1)});
    return false;
}

void GoldMineControl::UpgradeFactory(int factoryOrder) {
    GoldFactoryControl* factory = GetFactory(factoryOrder);
    // Stopped before the tier changes, so no step mixes the new tier with values cached for the
    // old one. The record is upgraded at once; the task just shows it, however long an open dialog
    // makes it wait.
    factory->RemoveFactory();
    GoldFactoryDataManager::UpgradeTier(*data->listGoldFactory.at(factoryOrder));
    StartTask(ShowRebuilding(factory));
}

Task GoldMineControl::ShowRebuilding(GoldFactoryControl* factory) {
    co_await Until([] { return !Dialog::IsOpenDialog(); });
    GoldMineUpgradeDisplay::Instance->ClosePanel();
    if (FullSizePanelManager::IsAnyOpen()) FullSizePanelManager::Instance->ClosePanel();
    CameraController::LockMoveCamera();

    // Timed here, because a spotlight that is tapped away never calls back.
    const Vec2 place = factory->GetObject()->WorldPosition();
    // Measured before the focus is set, while the camera is still at its starting place. At a
    // velocity of 6, a way of 12 units takes 2 s, and the fade makes it 2.5 s.
    const float distance = glm::distance(Camera::Instance->GetObject()->WorldPosition(), place);
    FocusPanelManager::SetFocusObject(place);
    co_await RealSeconds(distance / CameraController::focusVelocity + spotlightFadeSeconds);
    factory->SetupForUpgrade(EndSpotlight);
}

void GoldMineControl::OpenDialogAutoCollect() {
    const std::vector<TextData> texts{{"UI", "auto collect feature"},
                                      {"gold mine upgrade", "auto collect description"}};
    // Copied into the handlers below, because they can run after this function has returned and
    // its locals are gone.
    const Action onWatched = Instance->Guard([] {
        Instance->StartAutoCollect();
        Dialog::OnClickCloseDialog();
    });
    Dialog::OpenCardPackageView(AutoCollectCards(), texts, [onWatched] {
        UIMainMenuControl::Instance->ActionOnViewAutoCollect();
        CardPackageViewDialog::Instance->SetAdsBtnAutoRun()->SetOnClick(
            Instance.Get(), [onWatched] { AdManager::ShowRewardAd(onWatched); });
    });
}

void GoldMineControl::StartAutoCollect() {
    // A full period replaces any time left instead of adding to it. It is set before the
    // countdown, which starts from this value.
    data->autoCollectTime = autoCollectTime;
    OnAutoCollect.Raise(true);
    RunCountTimeAutoCollect();
    GetCardPanel::ShowAndGetCard(AutoCollectCards());
}

void GoldMineControl::RunCountTimeAutoCollect() {
    // Writing the seconds back as they pass lets SetupAllAvailableFactories resume the countdown
    // from there; its end is announced as auto-collect off.
    const auto onTime = [this](int seconds) {
        data->autoCollectTime = seconds;
        OnAutoCollectChangeTime.Raise(seconds);
    };
    autoCollectClock.StartClockDown(data->autoCollectTime, Clock::Real, onTime, [] { OnAutoCollect.Raise(false); });
}

void GoldMineControl::ActionOnAutoCollect(bool isOn) {
    UIMainMenuControl* hud = UIMainMenuControl::Instance;
    hud->SetAutoCollect(isOn);
    // The two hints take turns: the main mission has the focus while auto-collect runs, and
    // auto-collect has it while it is off.
    if (isOn) {
        hud->StopFocusautoCollect();
        hud->StartFocusMainMission();
    } else {
        NoticeText::ShowFlashText("gold mine upgrade", "auto collect off");
        hud->StopFocusMainMission();
        hud->StartFocusAutoCollect();
    }
}

}  // namespace gw
