#pragma once

#include <array>

#include "core/data/record.hpp"
#include "core/number/number.hpp"

namespace gw {

constexpr int recordCount = 7;
constexpr int ranksPerRecord = 8;

/// The saved lifetime records: command, constructions, factory upgrades, tank upgrades, resources, luck and zombies.
/// A fresh one is a new player's.
struct RecordsData {
    static constexpr int noRank = -1;

    int upgradeFactoryTimes = 0;
    int upgradeTankTimes = 0;
    Number boughtResource;
    int luckyWinTimes = 0;
    std::array<int, recordCount> recordRanks = FilledArray<recordCount>(noRank);
    std::array<bool, recordCount> rewardState{};  ///< A rise in rank waits to be claimed.

    static void Fields(auto& field) {
        field("upgradeFactoryTimes", &RecordsData::upgradeFactoryTimes);
        field("upgradeTankTimes", &RecordsData::upgradeTankTimes);
        field("boughtResource", &RecordsData::boughtResource);
        field("luckyWinTimes", &RecordsData::luckyWinTimes);
        field("recordRanks", &RecordsData::recordRanks);
        field("rewardState", &RecordsData::rewardState);
    }
    void Check() const {
        for (const int rank : recordRanks) RequireInRange("a rank", rank, noRank, ranksPerRecord - 1);
        RequireCount("upgradeFactoryTimes", upgradeFactoryTimes);
        RequireCount("upgradeTankTimes", upgradeTankTimes);
        RequireCount("luckyWinTimes", luckyWinTimes);
    }
};

/// The thresholds and reward packages of one record, by rank.
struct RecordsStats {
    std::array<ShortCutNumber, ranksPerRecord> mileStone;
    std::array<int, ranksPerRecord> idReward{};

    static void Fields(auto& field) {
        field("mileStone", &RecordsStats::mileStone);
        field("idReward", &RecordsStats::idReward);
    }
};

}  // namespace gw
