/*
 * Reports events straight to the mission manager, without tapping anything, and checks how chapter
 * tasks, the daily mission and the records respond. The game is started at home first, because
 * helpers and checks go through the manager's Instance. Tests then write into the live data, so a
 * setup call or a report has to follow before the done flags reflect it.
 */
#include <climits>

#include "army/roster/battle_data_manager.hpp"
#include "backend/game_data/cloud_common_data.hpp"
#include "core/save/local_data.hpp"
#include "economy/gold_mine/gold_factory_data_manager.hpp"
#include "missions/mission_data_manager.hpp"
#include "missions/records/record_manager.hpp"
#include "support/game_test.hpp"

namespace gw {
namespace {

using enum DailyMissionName;
using testing::ElementsAre;

MissionDataManager& Hub() {
    return *MissionDataManager::Instance;
}

// Replaces the whole main mission data, so counts of an earlier chapter are dropped before setup
// works out which tasks are already met.
void BeginChapter(int chapter) {
    *Hub().mainData = {.currentMainMissionChapter = chapter};
    ASSERT_TRUE(MissionDataManager::SetupCurrentChapter());
}

using MissionHubTest = GameTest;

TEST_F(MissionHubTest, AReportAdvancesOnlyItsOwnTaskWhichIsAnnouncedOnce) {
    StartAtHome();
    BeginChapter(1);
    Tracked listener;
    std::vector<int> done;
    MissionDataManager::OnMainMissionDone.Subscribe(&listener, [&](int order) { done.push_back(order); });

    MissionDataManager::KillZombie(1);
    MissionDataManager::BuildTowerMission(BuildingType::Barrack);
    MissionDataManager::UpgradeFactoryDetail(0, 1);
    // A plain sum of both reports would overflow; the count has to stop at INT_MAX, and order 6 is
    // still announced once.
    for (int i = 0; i < 2; ++i) MissionDataManager::BuyResource(ResourceHouseType::Turbine, INT_MAX);
    Hub().mainData->isShowMainMissionReward = true;
    MissionDataManager::KillZombie(0);

    EXPECT_THAT(Hub().mainData->currentMainMissionValue, ElementsAre(0, 1, 0, 0, 0, 0, INT_MAX, 0));
    EXPECT_THAT(done, ElementsAre(6));
}

TEST_F(MissionHubTest, TasksWithNothingLeftToBuyCountAsMet) {
    StartAtHome();
    const int maxLevel = GameData().upgradeArmiesStats.upgradeSoldierStats.maxLevel;
    auto& soldiers = BattleDataManager::Instance->data->listUpgradedSolidersLevel;
    soldiers.fill(maxLevel);
    // One soldier below the limit keeps task 0 open; after the level is restored, a report is
    // needed to have the task checked again.
    --soldiers[3];
    BeginChapter(9);
    EXPECT_FALSE(Hub().isMainMissionDoneFlag[0]);
    ++soldiers[3];
    MissionDataManager::UpgradeSolider(1);
    EXPECT_TRUE(Hub().isMainMissionDoneFlag[0]);

    GoldMineData& mine = *GoldFactoryDataManager::Instance->data;
    while (mine.NumberFactory() < factorySlotCount) mine.AddGoldFactoryData();
    for (const auto& factory : mine.listGoldFactory) {
        factory->tier = factoryTierCount - 1;
        factory->Level(FactoryLine::gold) = factory->TierStats().MaxLevel(FactoryLine::gold);
    }
    // No report follows: setup alone must find tasks 0 and 7 met by the full, maxed-out mine.
    BeginChapter(8);
    EXPECT_THAT(Hub().isMainMissionDoneFlag, ElementsAre(true, false, false, false, false, false, false, true));
}

TEST_F(MissionHubTest, ADailyMissionDoneInItsLastSecondWaitsAndAnUnfinishedOneIsReplaced) {
    // The values are type, seconds left, count and missions passed.
    Driver& game = StartAtHome([](LocalData& record) { *record.dailyMissionData = {spinFree, 20, 1, 0}; });
    const DailyMissionData& daily = *Hub().dailyData;
    game.Until([&] { return daily.timeDailyMissionRemaining == 1; }, "the last second");
    MissionDataManager::ChangeDailyMissionValue(spinByDiamond, 1);
    EXPECT_FALSE(Hub().isDailyMissionDone);
    MissionDataManager::ChangeDailyMissionValue(spinFree, 1);
    game.Wait(3);
    EXPECT_TRUE(Hub().isDailyMissionDone);
    EXPECT_EQ(daily.currentDailyMissionValue, 2);

    *Hub().dailyData = {spinFree, 2, 1, 4};
    MissionDataManager::StartDailyMission(false);
    // The 2 seconds run out within the 3.5, so a new mission is already running; passed stays at 4
    // because the old one was unfinished.
    game.Wait(3.5f);
    EXPECT_EQ(daily.timeDailyMissionRemaining, 299);
    EXPECT_EQ(daily.currentDailyMissionValue, 0);
    EXPECT_EQ(daily.numberDailyMissionPassed, 4);
}

TEST_F(MissionHubTest, NothingCountsAfterTheDaysTenthMission) {
    StartAtHome([](LocalData& record) { *record.dailyMissionData = {spinFree, 20, 0, 10}; });
    MissionDataManager::ChangeDailyMissionValue(spinFree, 50);
    EXPECT_FALSE(Hub().isDailyMissionDone);
    EXPECT_EQ(Hub().dailyData->currentDailyMissionValue, 0);
}

TEST_F(MissionHubTest, RecordRanksFollowTheirMilestonesAndNeverFall) {
    StartAtHome();
    CloudCommonData data = GameData();
    // Rank r needs 10 * (r + 1), so a count of 9 reaches none and gives -1.
    for (RecordsStats& record : data.recordsStats) {
        for (int rank = 0; rank < ranksPerRecord; ++rank)
            record.mileStone[rank] = {0, 10.0f * static_cast<float>(rank + 1)};
    }
    SetGameData(data);

    using namespace RecordManager;
    EXPECT_EQ(GetRankByCount(RecordType::luck, 9), -1);
    EXPECT_EQ(GetRankResourceRecord(Number(3, 1)), 7);
    // The second argument adds ranks only once the first reaches 50: 49 with 3 gives 3, 50 with 3
    // gives 4 + 3 = 7.
    EXPECT_EQ(GetRankConstructionRecord(49, 3), 3);
    EXPECT_EQ(GetRankConstructionRecord(58, 0), 4);
    EXPECT_EQ(GetRankConstructionRecord(50, 3), 7);
    // With 0 as second argument even 99 stops at rank 3, and 49 with 1 gives -1 although it passes
    // four milestones.
    EXPECT_EQ(GetRankKillZombieRecord(99, 0), 3);
    EXPECT_EQ(GetRankKillZombieRecord(49, 1), -1);
    EXPECT_EQ(GetRankKillZombieRecord(70, 2), 6);

    UpdateLuckyPersonRecord(30);
    // A count of 10 alone would be rank 0, but the rank 2 earned by 30 stays.
    UpdateLuckyPersonRecord(10);
    EXPECT_THAT(Hub().recordData->recordRanks, ElementsAre(-1, -1, -1, -1, -1, 2, -1));
}

}  // namespace
}  // namespace gw
