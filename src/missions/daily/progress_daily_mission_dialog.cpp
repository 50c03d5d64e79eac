/*
 * Runs a dialog that shows the current daily mission and pays its reward. Opening it lays out the
 * reward cards, while later events redraw the task, the buttons and the event bonus from the hub's
 * state. An unfinished mission can be completed through an ad; a finished one is claimed once or,
 * after an ad, tenfold. Both claims meet in OnClickClaimBtn, which pays, counts the mission and
 * starts the next.
 */
#include "missions/daily/progress_daily_mission_dialog.hpp"

#include <fmt/format.h>

#include "backend/ads/ad_manager.hpp"
#include "backend/analytics/ga_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/language/change_text_language_control.hpp"
#include "core/language/language_manager.hpp"
#include "core/toolbox/master.hpp"
#include "economy/cards/card_package.hpp"
#include "economy/cards/rewards_view.hpp"
#include "events/calendar/event_countdown.hpp"
#include "missions/guides/main_mission_content.hpp"
#include "missions/mission_data_manager.hpp"
#include "missions/task_text.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/canvas/text.hpp"
#include "ui/dialogs/dialog.hpp"

namespace gw {
namespace {

constexpr int adRewardCoeff = 10;

MissionDataManager& Hub() {
    return *MissionDataManager::Instance;
}

DailyMissionName CurrentKind() {
    return Hub().dailyData->currentDailyMissionType;
}

OnlEventsManager::OnlEvent& FridayEvent() {
    return OnlEventsManager::Instance->dailyMissionEvent;
}

// Outside the event the factor is 1, so callers can multiply by it without asking.
int EventCoeff() {
    return FridayEvent().IsInEvent() ? OnlEventsManager::dailyMissionFridayEventCoeff : 1;
}

}  // namespace

void Dialog::OpenDailyMissionDialog(Action onSetup, Action onClose) {
    ProgressDailyMissionDialog* dialog = ProgressDailyMissionDialog::Instance;
    OpenDialog(dialog, "get_reward_money", {[dialog] { dialog->SetupDialog(); }, onSetup}, {onClose});
}

void ProgressDailyMissionDialog::OnCreate() {
    DialogBase::OnCreate();
    rewardsView = Find<RewardsView>("rewardsView");
    Find<Button>("goBtn")->SetOnClick(this, &ProgressDailyMissionDialog::OnClickGoBtn);
    Find<Button>("adsBtn")->SetOnClick(this, &ProgressDailyMissionDialog::OnClickAdsBtn);
    Find<Button>("claimBtn")->SetOnClick(this, [this] { OnClickClaimBtn(1); });
    Find<EventCountdown>("timeEventText")->Follow(FridayEvent());

    const auto refresh = [this] {
        // A window that is on its way out keeps the mission that it was closed on.
        if (IsShown() && panel->TakesInput()) Refresh();
    };
    MissionDataManager::OnStartDailyMission.Subscribe(this, refresh);
    MissionDataManager::OnDailyMissionChangeValue.Subscribe(this, refresh);
    MissionDataManager::OnDailyMissionChangeTime.Subscribe(this, refresh);
    MissionDataManager::OnDailyMissionDone.Subscribe(this, refresh);
    // Without this, an open window would show the event's bonus until some other event redrew it.
    FridayEvent().OnTimeEventDone.Subscribe(this, refresh);
}

void ProgressDailyMissionDialog::SetupDialog() {
    LanguageManager::SetTipText(Find<ChangeTextLanguageControl>("tipText"));
    // Has to come before Refresh, whose last step applies the event's factor to the rewards laid
    // out here.
    rewardsView->SetupRewards(CardPackage::GetTotalCardsInPackages(GameData().dailyMissionRewardStats.listNormalIds));
    Refresh();
}

void ProgressDailyMissionDialog::Refresh() {
    ShowMission();
    ShowButtons();
    ShowEvent();
}

void ProgressDailyMissionDialog::ShowMission() {
    const DailyMissionData& mission = *Hub().dailyData;
    const int value = mission.currentDailyMissionValue;
    const int mileStone = Hub().currentDailyMissionMileStones;
    Find<Image>("taskIcon/icon")->SetPicture(TaskIcon(CurrentKind()));
    Find<ChangeTextLanguageControl>("desText")->SetText(DescribeTask(CurrentKind(), mileStone));
    Find<Text>("progress/label")->SetText(fmt::format("{}/{}", value, mileStone));
    // A value of 3 out of 4 fills 0.75 of the bar. The lower bound of 1 keeps a milestone of 0
    // from dividing by zero.
    Find<Image>("progress/fill")->SetFillAmount(static_cast<float>(value) / static_cast<float>(std::max(mileStone, 1)));
    Find<Text>("timeText")->SetText(fmt::format("({})", Master::ConvertSecond(mission.timeDailyMissionRemaining)));
    Find<ChangeTextLanguageControl>("missionAmountText")
        ->SetText(
            {"mission",
             "mission amount",
             {std::to_string(mission.numberDailyMissionPassed), std::to_string(DailyMissionData::totalMissionPerDay)}});
}

void ProgressDailyMissionDialog::ShowButtons() {
    const bool isDone = Hub().isDailyMissionDone;
    Find("goBtn")->SetActive(!isDone && MainMissionContent::HasGuide(CurrentKind()));
    Find("claimBtn")->SetActive(isDone);
    // The ad button stays in both states, and its label tells which branch of OnClickAdsBtn a tap
    // will take.
    Find<ChangeTextLanguageControl>("adsBtn/label")->SetText({"UI", isDone ? "claim x10" : "collect now"});
}

void ProgressDailyMissionDialog::ShowEvent() {
    Find("fridayEvent")->SetActive(FridayEvent().IsActive());
    Find("fridayPanel")->SetActive(FridayEvent().IsInEvent());
    // The claim passes the same factor and the same list, so the amount on show and the amount
    // paid follow the event together.
    rewardsView->MultipleRewardValue(static_cast<float>(EventCoeff()), {RewardElement::diamond});
}

void ProgressDailyMissionDialog::OnClickGoBtn() {
    Dialog::OnClickCloseDialog();
    MainMissionContent::Instance->Go(CurrentKind());
}

void ProgressDailyMissionDialog::OnClickAdsBtn() {
    // The state at the tap decides what the ad is for: a tenfold claim of a finished mission, or
    // finishing the current one.
    if (Hub().isDailyMissionDone) return AdManager::ShowRewardAd([this] { OnClickClaimBtn(adRewardCoeff); });
    GAManager::TrackDailyMissionChange(CurrentKind());
    AdManager::ShowRewardAd(MissionDataManager::SetDoneDailyMission);
}

void ProgressDailyMissionDialog::OnClickClaimBtn(int xReward) {
    // An ad's callback comes some time after the tap, so the state is checked again here instead
    // of relying on the button.
    if (!Hub().isDailyMissionDone) return;
    // By the time an ad ends, this window may be closed or under another, and an unconditional
    // close would shut the wrong one.
    if (Dialog::TopDialog() == this) Dialog::OnClickCloseDialog();
    // With an event factor of 2, for example, the claim after an ad passes 10 * 2 = 20.
    rewardsView->ClaimAllReward(xReward * EventCoeff(), {RewardElement::diamond});
    // Counted before the next mission starts, because the difficulty and the daily limit are read
    // from this number: the fifth claim raises it to 5 and the level from 0 to 1.
    ++Hub().dailyData->numberDailyMissionPassed;
    MissionDataManager::StartDailyMission(true);
}

}  // namespace gw
