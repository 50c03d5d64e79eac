/*
 * Measures how long the player was away, turns that into gold, and offers it in a dialog with an
 * ad option. An absence is counted at creation or on resuming, and its OwedReward decides whether
 * the plain amount is still to be paid. The dialog's close handler pays that amount unless PayX10
 * has taken it first. Card rewards for opening a reminder run separately through SetupNotiReward.
 */
#include "missions/benefits/normal_reward_control.hpp"

#include <algorithm>
#include <utility>

#include "backend/ads/ad_manager.hpp"
#include "backend/reminders/mobile_notification_manager_android.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "core/time/world_clock_manager.hpp"
#include "economy/boosts/tech_data_manager.hpp"
#include "economy/cards/card_package_view_dialog.hpp"
#include "economy/cards/get_card_panel.hpp"
#include "events/calendar/onl_events_manager.hpp"
#include "missions/benefits/offline_dialog.hpp"
#include "missions/intro/tutorial_data_manager.hpp"
#include "platform/engine/canvas/button.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/rewards/money_effect.hpp"

namespace gw {
namespace {

constexpr int unpaidSeconds = 60;
constexpr int maxPaidSeconds = 86'400;
/// The share of the mine's coefficient that a second away is worth.
constexpr float offlineRate = 0.01f;

// Returned by reference, since OnPause also writes the new time through it.
Date& LastTimeAtHome() {
    return WorldClockManager::Instance->data->lastTimeAtFactories;
}

void FlyGold(const Number& gold) {
    MoneyEffect::PlayMoneyEffect({CurrencyType::gold, gold}, OfflineDialog::Instance->RewardPosition());
}

}  // namespace

Number NormalRewardControl::GetOffRewardValues(int seconds) {
    // One hour asks for gold at coefficient 3600 and keeps a hundredth of it.
    return UserAssetManager::GetCurrenciesByCoeff(CurrencyType::gold, static_cast<float>(seconds)) * offlineRate;
}

void NormalRewardControl::OnCreate() {
    // Counted now but kept for later, as the dialog may have to wait until ShowOfflineReward is
    // called.
    arrivalReward = CountTimeAway();
    MobileNotificationManagerAndroid::OnOpenedAtHome.Subscribe(this, &NormalRewardControl::SetupNotiReward);
}

void NormalRewardControl::OnStart() {
    // On the first visit the camera asks for it, once the HUD is in.
    if (!MainMenuControl::IsFirstVisit()) ShowOfflineReward();
    // Covers a reminder opened before this object subscribed; the event covers later ones.
    SetupNotiReward();
}

void NormalRewardControl::OnPause(bool paused) {
    // A rewarded video also pauses the game, and watching it is not time away.
    if (paused || AdManager::isRewardedVideoRunning) return;
    // Must be read before the saved time is moved forward below, or the absence would come out as
    // zero.
    const std::optional<OfflineReward> reward = CountTimeAway();
    if (!reward) return;
    // Not left to the next save, which a window that is minimised again without the focus never makes.
    LastTimeAtHome() = WorldClockManager::GetCurrentTime();
    SetupOffRewardDialog(*reward);
}

std::optional<NormalRewardControl::OfflineReward> NormalRewardControl::CountTimeAway() {
    const int away = GetSecondBwToDate(LastTimeAtHome(), WorldClockManager::GetCurrentTime());
    // Exactly 60 seconds pays nothing, 61 does. Nothing is paid before the intro is done.
    if (away <= unpaidSeconds || !TutorialDataManager::Instance->data->isTutIntroDone) return {};
    // An absence of 100,000 seconds is paid as 86,400, one day.
    const int seconds = std::min(away, maxPaidSeconds);
    const Number gold = GetOffRewardValues(seconds);
    if (gold.IsZero()) return {};
    const OwedReward owed([gold] { UserAssetManager::AddCurrenciesUser({CurrencyType::gold, gold}); });
    return OfflineReward{seconds, gold, owed};
}

void NormalRewardControl::ShowOfflineReward() {
    // Emptying the member makes a repeated call do nothing.
    if (const auto reward = std::exchange(arrivalReward, {})) SetupOffRewardDialog(*reward);
}

void NormalRewardControl::SetupOffRewardDialog(const OfflineReward& reward) {
    const auto setup = [this, reward] {
        OfflineDialog& dialog = *OfflineDialog::Instance;
        dialog.ShowReward(reward.seconds, reward.gold);
        // Collecting just closes the dialog; the payment sits in the close handler, so closing it
        // another way pays as well.
        dialog.collectBtn->SetOnClick(this, [] { Dialog::OnClickCloseDialog(); });
        dialog.collectX10Btn->SetOnClick(this, [reward] { AdManager::ShowRewardAd([reward] { PayX10(reward); }); });
    };
    Dialog::OpenOffRewardDialog(setup, [this, reward] { OnCloseOffRewardDialog(reward); });
}

void NormalRewardControl::PayX10(const OfflineReward& reward) {
    // The plain amount has been credited already if the player left the game with the dialog open.
    const Number total = reward.gold * OfflineDialog::adCoeff;
    // For 50 gold the ad is worth 500. If the 50 were credited earlier, 450 are added.
    FlyGold(reward.owed.Take() ? total : total - reward.gold);
    // Closing comes after Take, so the close handler finds nothing owed and does not pay the plain
    // amount again.
    Dialog::OnClickCloseDialog();
}

void NormalRewardControl::OnCloseOffRewardDialog(const OfflineReward& reward) {
    // The flag drops at the first close of any kind, so the events dialog can follow one offline
    // reward at most.
    const bool isWelcome = std::exchange(isFirstTimeOpenOfflineReward, false) && MainMenuControl::IsFirstVisit();
    if (isWelcome && OnlEventsManager::NumberEventActive() > 0) Dialog::OpenEventsDialog();
    if (reward.owed.Take()) FlyGold(reward.gold);
}

void NormalRewardControl::SetupNotiReward() {
    // Reading the flag clears it, so one reminder pays once although both OnStart and the event
    // lead here.
    if (!std::exchange(MobileNotificationManagerAndroid::isLoginByNotification, false)) return;
    const RewardCards cards = TechDataManager::ListNotiReward();
    Dialog::OpenCardPackageView(cards, CardPackageViewDialog::RewardTexts(), [this, cards] {
        CardPackageViewDialog::Instance->SetNormalBtnClaim()->SetOnClick(this, [cards] {
            Dialog::OnClickCloseDialog();
            GetCardPanel::ShowAndGetCard(cards);
        });
    });
}

}  // namespace gw
