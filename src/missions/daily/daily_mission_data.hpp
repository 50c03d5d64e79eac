#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/data/record.hpp"

namespace gw {

enum class DailyMissionName {
    upgradeLevel,
    spinFree,
    spinByDiamond,
    cardMultipleGold,
    cardDecreaseUpgradeMoney,
    cardDecreaseFactoryTime,
    cardIncreaseDiamondPercentage,
    cardIncreaseDiamondValue,
    cardGold,
    cardDiamond,
    farmDiamond,
    earnFreeSpin,
};

/// The name used in analytics.
constexpr std::string_view NameOf(DailyMissionName type) {
    constexpr std::array names{"upgradeLevel",
                               "spinFree",
                               "spinByDiamond",
                               "cardMultipleGold",
                               "cardDecreaseUpgradeMoney",
                               "cardDecreaseFactoryTime",
                               "cardIncreaseDiamondPercentage",
                               "cardIncreaseDiamondValue",
                               "cardGold",
                               "cardDiamond",
                               "farmDiamond",
                               "earnFreeSpin"};
    return names[static_cast<std::size_t>(type)];
}

constexpr int dailyMissionCount = 12;

constexpr int CountOf(DailyMissionName) {
    return dailyMissionCount;
}

/// The target of a kind of mission at a difficulty level from 0 to 2.
int GetMilestone(DailyMissionName mission, int level, int numberFactory);

/// The saved daily mission. A new player gets a fresh one of a random kind.
struct DailyMissionData {
    static constexpr int timeResetDailyMission = 300;  ///< Seconds that a mission lasts.
    static constexpr int totalMissionPerDay = 10;

    DailyMissionName currentDailyMissionType = DailyMissionName::upgradeLevel;
    int timeDailyMissionRemaining = timeResetDailyMission;
    int currentDailyMissionValue = 0;
    int numberDailyMissionPassed = 0;  ///< Claimed today.

    bool IsDoneAllDailyMission() const { return numberDailyMissionPassed >= totalMissionPerDay; }
    /// 0 for the day's first five missions, 1 for the next three, 2 for the rest.
    int GetDiffcultLevel() const { return (numberDailyMissionPassed >= 5) + (numberDailyMissionPassed >= 8); }

    static void Fields(auto& field) {
        field("currentDailyMissionType", &DailyMissionData::currentDailyMissionType);
        field("timeDailyMissionRemaining", &DailyMissionData::timeDailyMissionRemaining);
        field("currentDailyMissionValue", &DailyMissionData::currentDailyMissionValue);
        field("numberDailyMissionPassed", &DailyMissionData::numberDailyMissionPassed);
    }
    void Check() const {
        RequireCount("timeDailyMissionRemaining", timeDailyMissionRemaining);
        RequireCount("currentDailyMissionValue", currentDailyMissionValue);
        RequireCount("numberDailyMissionPassed", numberDailyMissionPassed);
    }
};

/// Every daily mission pays all the cards of these packages.
struct DailyMissionRewardStats {
    std::vector<int> listNormalIds;

    static void Fields(auto& field) { field("listNormalIds", &DailyMissionRewardStats::listNormalIds); }
};

}  // namespace gw
