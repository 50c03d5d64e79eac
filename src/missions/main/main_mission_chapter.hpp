#pragma once

#include <array>
#include <optional>
#include <string>

#include "missions/main/main_mission_data.hpp"

namespace gw {

struct BattleData;
struct GoldMineData;

/// What a task counts, and so what its `number` names.
enum class MissionKind {
    buildBuilding,  ///< A BuildingType.
    buildFactory,
    upgradeFactoryLine,  ///< A FactoryLine.
    upgradeFactoryTier,  ///< The tier that is left behind.
    exploitDiamond,
    winSlotMachine,
    buyResource,      ///< A ResourceHouseType.
    upgradeBuilding,  ///< A BuildingType.
    upgradeResHouse,  ///< A ResourceHouseType.
    upgradeSoliders,
    upgradeHeavyTank,
    spinFree,
    killZombie,  ///< The exact zombie level.
};

/// Names a task, and the reports that advance it.
struct MissionTask {
    MissionKind kind = MissionKind::buildFactory;
    int number = 0;

    /// Whether the player did all of this that can be done before the task asked for it. That counts as one step.
    bool IsAlreadyMet(const GoldMineData& mine) const;
    /// Whether it asks for levels and none is left to buy. That completes it.
    bool HasNothingLeftToBuy(const GoldMineData& mine, const BattleData& army) const;

    bool operator==(const MissionTask&) const = default;
};

/// The eight tasks of one chapter. `order` is a task's place among them.
struct MainMissionChapter {
    int idChapter = 0;
    std::array<MissionTask, tasksPerChapter> missionType;
    /// A bit for each task whose progress is written short, as in 2.5K.
    unsigned shortFormOrders = 0;

    /// The chapter's targets and rewards in the game data.
    const MainMissionChapterStats& Stats() const;
    int MileStone(int order) const { return Stats().mileStone.at(order); }
    std::optional<int> OrderOf(MissionTask task) const;
    bool IsDoneMission(int order, const MainMissionData& progress) const;
    bool CanClaim(int order, const MainMissionData& progress) const;
    /// The first task that can be claimed, or else the first that is unclaimed. Nothing once all are claimed.
    std::optional<int> CurrentQuickMission(const MainMissionData& progress) const;
    /// "3/5".
    std::string ProcessText(int order, const MainMissionData& progress) const;
};

/// Null beyond the last chapter.
const MainMissionChapter* GetMainMissionChapterScript(int idChapter);

}  // namespace gw
