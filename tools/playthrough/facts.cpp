/*
 * Answers the bot's questions about the game straight from the managers' live data, so an answer
 * holds only until the game next changes. StillWanted measures one task against the current
 * chapter, and OpenTasks filters the chapter's list by it through IsWanted. The managers must
 * exist first, since their instances are dereferenced directly.
 */
#include "playthrough/facts.hpp"

#include <algorithm>

#include "army/roster/battle_data_manager.hpp"
#include "backend/wallet/user_asset_manager.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "missions/mission_data_manager.hpp"

namespace gw::bot {
namespace {

const MainMissionChapter* Chapter() {
    return GetMainMissionChapterScript(Missions().currentMainMissionChapter);
}

}  // namespace

double Roughly(const Number& number) {
    return static_cast<double>(number.LongValue());
}

double Owned(CurrencyType type) {
    return Roughly(UserAssetManager::Balance(type));
}

int PlayerLevel() {
    return UserAssetManager::Instance->data->level;
}

const GoldMineData& Mine() {
    return *GoldFactoryDataManager::Instance->data;
}

const BattleData& Army() {
    return *BattleDataManager::Instance->data;
}

const MainMissionData& Missions() {
    return *MissionDataManager::Instance->mainData;
}

int DailyClaims() {
    return MissionDataManager::Instance->dailyData->numberDailyMissionPassed;
}

int DailyStillWanted(DailyMissionName kind) {
    const MissionDataManager& hub = *MissionDataManager::Instance;
    const DailyMissionData& daily = *hub.dailyData;
    // A mission of another kind counts as nothing wanted, so callers need not check which one is
    // running.
    if (daily.currentDailyMissionType != kind || hub.isDailyMissionDone || daily.IsDoneAllDailyMission()) return 0;
    // With a milestone of 5 and a value of 3 this gives 2; a value of 7 gives 0, not -2.
    return std::max(hub.currentDailyMissionMileStones - daily.currentDailyMissionValue, 0);
}

std::vector<MissionTask> OpenTasks() {
    std::vector<MissionTask> tasks;
    // Without a script for the current chapter the list stays empty.
    if (Chapter()) std::ranges::copy_if(Chapter()->missionType, std::back_inserter(tasks), IsWanted);
    return tasks;
}

std::vector<MissionTask> OpenTasks(MissionKind kind) {
    std::vector<MissionTask> tasks = OpenTasks();
    std::erase_if(tasks, [kind](MissionTask task) { return task.kind != kind; });
    return tasks;
}

int StillWanted(MissionTask task) {
    const std::optional<int> order = Chapter() ? Chapter()->OrderOf(task) : std::nullopt;
    // A task that the chapter does not hold has no order and counts as 0, the same as a finished
    // one.
    return order ? std::max(Chapter()->MileStone(*order) - Missions().currentMainMissionValue[*order], 0) : 0;
}

}  // namespace gw::bot
