#pragma once

#include <memory>

#include "core/time/clock_manager.hpp"
#include "core/toolbox/random_no_repeat.hpp"
#include "economy/buildings/construction_type.hpp"
#include "missions/daily/daily_mission_data.hpp"
#include "missions/main/main_mission_chapter.hpp"
#include "missions/records/records_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// The hub of the missions: the game reports to it what the player has done, and it runs the daily mission.
class MissionDataManager : public Singleton<MissionDataManager> {
public:
    /// With the task's order. A task is announced as done once.
    static inline Event<int> OnMainMissionChangeValue;
    static inline Event<int> OnMainMissionDone;

    static inline Event<> AfterDailyMissionInit;
    static inline Event<> OnStartDailyMission;
    static inline Event<> OnDailyMissionChangeValue;
    /// With the seconds left.
    static inline Event<int> OnDailyMissionChangeTime;
    /// True when it is completed, false when its time has run out.
    static inline Event<bool> OnDailyMissionDone;
    static inline Event<> OnAllDailyMissionCompleted;

    /// A download or a reset replaces them whole.
    std::shared_ptr<DailyMissionData> dailyData;
    std::shared_ptr<MainMissionData> mainData;
    std::shared_ptr<RecordsData> recordData;

    /// Null before the first set-up and after the last chapter.
    const MainMissionChapter* currentMainMissionChapter = nullptr;
    std::array<bool, tasksPerChapter> isMainMissionDoneFlag{};
    /// The daily mission is complete and waits to be claimed.
    bool isDailyMissionDone = false;
    /// 0 while there is no daily mission.
    int currentDailyMissionMileStones = 0;

    // The reporters. Call each after the change that it reports is in the player's record.

    static void BuildTowerMission(BuildingType twType);
    static void BuyFactory(int numbFactory = 1);
    static void UpgradeFactoryDetail(int upgradeType, int upgradeAmount);
    /// `tier` is the one that the factory has left.
    static void UpgradeFactoryTier(int tier);
    static void ExploitedDiamond(int diamondAmount);
    static void WinSlotMachine();
    static void BuyResource(ResourceHouseType houseType, int amount);
    static void UpgradeConstruction(ConstructionType constructionType);
    static void UpgradeSolider(int upgradeAmount);
    static void UpgradeHeavyTank(int upgradeAmount);
    static void SpinFreeTreasure();
    static void KillZombie(int zombieLevel);
    /// Counts only toward a daily mission of that kind.
    static void ChangeDailyMissionValue(DailyMissionName missionName, int value);

    /// Makes the saved chapter current, flags its finished tasks and credits those that the player had already met.
    /// False when no chapter is left.
    static bool SetupCurrentChapter();

    /// Draws a new daily mission or resumes the saved one, unless the day's ten are claimed.
    static void StartDailyMission(bool isNewMission);
    /// Completes the daily mission, whatever its counter says.
    static void SetDoneDailyMission();
    static bool IsDoneAllDailyMission() { return Instance->dailyData->IsDoneAllDailyMission(); }

protected:
    void OnCreate() override;

private:
    void ActionOnChangeMissionValue(MissionTask task, int valueChange);
    void StartDailyMissionSystem();
    void FailDailyMission();
    int DailyMilestone() const;
    void Reset();

    static RandomNoRepeat<DailyMissionName> FullBag();

    ClockManager dailyMissionClock{this, false};
    RandomNoRepeat<DailyMissionName> dailyMissionRandom = FullBag();
};

}  // namespace gw
