/*
 * Turns reports of what the player did into progress on two tracks, the tasks of the current main
 * chapter and one timed daily mission. The static reporters wrap their arguments in a task and
 * hand it to one shared method, which looks the task up in the chapter, raises its saved counter
 * and announces its completion. A daily mission is drawn or resumed, counts reports of its own
 * kind, and ends by completion or by its clock, which then draws the next. Counters live in the
 * saved data, while milestones and done flags are rebuilt from it, so main tasks count nothing
 * until SetupCurrentChapter has run.
 */
#include "missions/mission_data_manager.hpp"

#include <algorithm>

#include "army/roster/battle_data_manager.hpp"
#include "backend/analytics/ga_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/number/saturating.hpp"
#include "core/time/world_clock_manager.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "ui/home/main_menu_control.hpp"
#include "ui/notices/notice_text.hpp"

namespace gw {
namespace {

const GoldMineData& Mine() {
    return *GoldFactoryDataManager::Instance->data;
}

bool HasNothingLeftToBuy(MissionTask task) {
    return task.HasNothingLeftToBuy(Mine(), *BattleDataManager::Instance->data);
}

void AnnounceCompletion() {
    NoticeText::ShowFlashText("mission", "mission complete");
}

}  // namespace

void MissionDataManager::OnCreate() {
    GameController::OnResetLocalGame.Subscribe(this, &MissionDataManager::Reset);
    // Later visits to the menu leave the running daily mission and its clock as they are.
    MainMenuControl::OnInitScene.Subscribe(this, [this] {
        if (MainMenuControl::IsFirstVisit()) StartDailyMissionSystem();
    });
}

// Clears only what is derived from the saved data, not the data itself. Until the next set-up the
// null chapter turns away main reports, and the milestone of 0 turns away daily ones.
void MissionDataManager::Reset() {
    currentMainMissionChapter = nullptr;
    isMainMissionDoneFlag = {};
    isDailyMissionDone = false;
    currentDailyMissionMileStones = 0;
    dailyMissionRandom = FullBag();
}

void MissionDataManager::BuildTowerMission(BuildingType twType) {
    Instance->ActionOnChangeMissionValue({MissionKind::buildBuilding, static_cast<int>(twType)}, 1);
}

void MissionDataManager::BuyFactory(int numbFactory) {
    Instance->ActionOnChangeMissionValue({MissionKind::buildFactory}, numbFactory);
}

void MissionDataManager::UpgradeFactoryDetail(int upgradeType, int upgradeAmount) {
    Instance->ActionOnChangeMissionValue({MissionKind::upgradeFactoryLine, upgradeType}, upgradeAmount);
}

void MissionDataManager::UpgradeFactoryTier(int tier) {
    Instance->ActionOnChangeMissionValue({MissionKind::upgradeFactoryTier, tier}, 1);
}

void MissionDataManager::ExploitedDiamond(int diamondAmount) {
    Instance->ActionOnChangeMissionValue({MissionKind::exploitDiamond}, diamondAmount);
}

void MissionDataManager::WinSlotMachine() {
    Instance->ActionOnChangeMissionValue({MissionKind::winSlotMachine}, 1);
}

void MissionDataManager::BuyResource(ResourceHouseType houseType, int amount) {
    Instance->ActionOnChangeMissionValue({MissionKind::buyResource, static_cast<int>(houseType)}, amount);
}

void MissionDataManager::UpgradeConstruction(ConstructionType constructionType) {
    const MissionTask house{MissionKind::upgradeResHouse, static_cast<int>(constructionType.houseType)};
    const MissionTask building{MissionKind::upgradeBuilding, static_cast<int>(constructionType.buildingType)};
    Instance->ActionOnChangeMissionValue(constructionType.isResHouse ? house : building, 1);
}

void MissionDataManager::UpgradeSolider(int upgradeAmount) {
    Instance->ActionOnChangeMissionValue({MissionKind::upgradeSoliders}, upgradeAmount);
}

void MissionDataManager::UpgradeHeavyTank(int upgradeAmount) {
    Instance->ActionOnChangeMissionValue({MissionKind::upgradeHeavyTank}, upgradeAmount);
}

void MissionDataManager::SpinFreeTreasure() {
    Instance->ActionOnChangeMissionValue({MissionKind::spinFree}, 1);
}

void MissionDataManager::KillZombie(int zombieLevel) {
    Instance->ActionOnChangeMissionValue({MissionKind::killZombie, zombieLevel}, 1);
}

void MissionDataManager::ActionOnChangeMissionValue(MissionTask task, int valueChange) {
    const MainMissionChapter* chapter = currentMainMissionChapter;
    // Reports that arrive while the reward is showing are dropped, not kept for the next chapter.
    if (!chapter || mainData->isShowMainMissionReward) return;
    const std::optional<int> order = chapter->OrderOf(task);
    if (!order) return;

    int& counter = mainData->currentMainMissionValue[*order];
    counter = SaturatingAdd(counter, valueChange);
    // A task whose goods have run out could never be finished by buying, so its counter is lifted
    // to the milestone: at 2 of 5, a report of 1 gives 3, then 5. A counter already past the
    // milestone keeps its value.
    if (HasNothingLeftToBuy(task)) counter = std::max(counter, chapter->MileStone(*order));
    OnMainMissionChangeValue.Raise(*order);

    if (isMainMissionDoneFlag[*order] || !chapter->IsDoneMission(*order, *mainData)) return;
    // Set before the events, so that a subscriber that reports again from inside one cannot
    // announce the task twice. The counter itself goes on rising after this.
    isMainMissionDoneFlag[*order] = true;
    AnnounceCompletion();
    OnMainMissionDone.Raise(*order);
}

bool MissionDataManager::SetupCurrentChapter() {
    MissionDataManager& hub = *Instance;
    const MainMissionChapter* chapter = GetMainMissionChapterScript(hub.mainData->currentMainMissionChapter);
    hub.currentMainMissionChapter = chapter;
    for (int order = 0; order < tasksPerChapter; ++order) {
        // Taken from the saved counters before anything is credited below: tasks finished earlier
        // stay silent, while those that a credit finishes are announced. Without a chapter every
        // flag is cleared.
        hub.isMainMissionDoneFlag[order] = chapter && chapter->IsDoneMission(order, *hub.mainData);
    }
    if (!chapter) return false;

    for (const MissionTask task : chapter->missionType) {
        if (task.IsAlreadyMet(Mine())) hub.ActionOnChangeMissionValue(task, 1);
        // A change of 0 adds nothing, but still lets the rule for goods that have run out lift the
        // counter to its milestone.
        if (HasNothingLeftToBuy(task)) hub.ActionOnChangeMissionValue(task, 0);
    }
    return true;
}

RandomNoRepeat<DailyMissionName> MissionDataManager::FullBag() {
    std::vector<DailyMissionName> kinds;
    // Relies on the kinds being numbered from 0 without gaps.
    for (int kind = 0; kind < dailyMissionCount; ++kind) kinds.push_back(static_cast<DailyMissionName>(kind));
    return RandomNoRepeat(std::move(kinds));
}

// Worked out afresh from the difficulty and the number of factories, so two calls may differ.
// Counts are compared with the copy taken at the start, and a factory bought midway does not move
// the target.
int MissionDataManager::DailyMilestone() const {
    return GetMilestone(dailyData->currentDailyMissionType, dailyData->GetDiffcultLevel(), Mine().NumberFactory());
}

void MissionDataManager::StartDailyMissionSystem() {
    if (WorldClockManager::days.offlineDay > 0) {
        // Must come before the start, which would otherwise find yesterday's missions all claimed
        // and draw none.
        dailyData->numberDailyMissionPassed = 0;
        StartDailyMission(true);
    } else if (IsDoneAllDailyMission() || dailyData->currentDailyMissionValue < DailyMilestone()) {
        StartDailyMission(false);
    } else {
        // Reached when the saved counter has met the milestone, such as 5 of 5, whereas 4 of 5
        // resumes above. The milestone has to be set first, because completing lifts the counter
        // to it.
        currentDailyMissionMileStones = DailyMilestone();
        SetDoneDailyMission();
    }
    AfterDailyMissionInit.Raise();
}

void MissionDataManager::StartDailyMission(bool isNewMission) {
    MissionDataManager& hub = *Instance;
    // The clock's callback holds this pointer too, so its ticks keep writing to the data that the
    // mission began with, even if the hub is given another.
    const std::shared_ptr<DailyMissionData> data = hub.dailyData;
    hub.isDailyMissionDone = false;
    if (data->IsDoneAllDailyMission()) {
        hub.dailyMissionClock.StopClock();
        hub.currentDailyMissionMileStones = 0;
        return OnAllDailyMissionCompleted.Raise();
    }
    // A new mission puts the counter and the time back to their defaults. Only the number passed
    // is carried over, and it is read before the assignment overwrites it.
    if (isNewMission) {
        *data = {.currentDailyMissionType = hub.dailyMissionRandom.Random(),
                 .numberDailyMissionPassed = data->numberDailyMissionPassed};
    }
    // Follows the draw, since the milestone depends on the kind.
    hub.currentDailyMissionMileStones = hub.DailyMilestone();
    const auto tick = [data](int seconds) {
        // Stored at each tick, so that a resumed mission goes on with the time it had left.
        data->timeDailyMissionRemaining = seconds;
        OnDailyMissionChangeTime.Raise(seconds);
    };
    hub.dailyMissionClock.StartClockDown(data->timeDailyMissionRemaining, Clock::Real, tick,
                                         [&hub] { hub.FailDailyMission(); });
    OnStartDailyMission.Raise();
}

void MissionDataManager::FailDailyMission() {
    OnDailyMissionDone.Raise(false);
    // The failed kind has to be tracked before the new draw replaces it.
    GAManager::TrackDailyMissionFail(dailyData->currentDailyMissionType);
    StartDailyMission(true);
}

void MissionDataManager::ChangeDailyMissionValue(DailyMissionName missionName, int value) {
    MissionDataManager& hub = *Instance;
    // With a milestone of 0 any counter would pass for complete, so nothing is counted then.
    if (hub.currentDailyMissionMileStones == 0 || missionName != hub.dailyData->currentDailyMissionType) return;
    int& counter = hub.dailyData->currentDailyMissionValue;
    counter = SaturatingAdd(counter, value);
    OnDailyMissionChangeValue.Raise();
    if (counter >= hub.currentDailyMissionMileStones && !hub.isDailyMissionDone) SetDoneDailyMission();
}

void MissionDataManager::SetDoneDailyMission() {
    MissionDataManager& hub = *Instance;
    hub.isDailyMissionDone = true;
    // A completed mission can no longer run out of time while it waits to be claimed.
    hub.dailyMissionClock.StopClock();
    // Only the counter is saved, so it must tell the next start about a completion that was paid for.
    int& counter = hub.dailyData->currentDailyMissionValue;
    counter = std::max(counter, hub.currentDailyMissionMileStones);
    AnnounceCompletion();
    GAManager::TrackDailyMissionComplete(hub.dailyData->currentDailyMissionType);
    OnDailyMissionDone.Raise(true);
}

}  // namespace gw
