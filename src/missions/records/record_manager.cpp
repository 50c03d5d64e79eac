/*
 * Works out which rank a total is worth and stores it if it beats the one held. Each update
 * function gets the rank from a function that changes nothing, then passes it to CheckRank, which
 * alone writes to the saved ranks and raises the events. The hub and its record data must
 * therefore exist before any update.
 */
#include "missions/records/record_manager.hpp"

#include <algorithm>

#include "backend/game_data/cloud_common_data.hpp"
#include "missions/mission_data_manager.hpp"

namespace gw::RecordManager {
namespace {

/// From this rank on, the constructions record goes by the lowest factory tier.
constexpr int firstTierRank = 4;
/// The zombie ranks of each difficulty start here.
constexpr std::array firstZombieRank{0, 4, 6, ranksPerRecord};

const std::array<ShortCutNumber, ranksPerRecord>& MileStones(RecordType record) {
    return GameData().recordsStats[IndexOf(record)].mileStone;
}

// Gives the index before the first milestone not reached. With 10, 20, 30 and a value of 25 the
// search stops at index 2, so the rank is 1. It is -1 if even the first is missed, and 7 if none
// is. Milestones must rise, as nothing behind a missed one counts.
int LastLeadingRank(RecordType record, auto isReached) {
    const auto& mileStones = MileStones(record);
    return static_cast<int>(std::ranges::find_if_not(mileStones, isReached) - mileStones.begin()) - 1;
}

void CheckRank(int newRank, RecordType record) {
    const int order = static_cast<int>(record);
    int& rank = MissionDataManager::Instance->recordData->recordRanks[order];
    if (rank < newRank) {
        // Stored before the event, so subscribers read the new rank. A jump over several ranks
        // raises the event once.
        rank = newRank;
        OnChangeRecordRank.Raise(order);
    }
    OnChangeProgress.Raise(order);
}

void UpdateCount(RecordType record, int value) {
    CheckRank(GetRankByCount(record, value), record);
}

}  // namespace

void UpdateCommandRecord(int level) {
    UpdateCount(RecordType::command, level);
}

void UpdateConstructionRecord(int factoryNumber, int minTier) {
    CheckRank(GetRankConstructionRecord(factoryNumber, minTier), RecordType::constructions);
}

void UpdateUpgradeFactoryRecord(int upgradeTimes) {
    UpdateCount(RecordType::factoryUpgrades, upgradeTimes);
}

void UpdateUpgradeTankRecord(int upgradeTimes) {
    UpdateCount(RecordType::tankUpgrades, upgradeTimes);
}

void UpdateResourceRecord(const Number& resource) {
    CheckRank(GetRankResourceRecord(resource), RecordType::resources);
}

void UpdateLuckyPersonRecord(int winTimes) {
    UpdateCount(RecordType::luck, winTimes);
}

void UpdateKillZombieRecord(int levelZombie, int typeZombie) {
    CheckRank(GetRankKillZombieRecord(levelZombie, typeZombie), RecordType::zombies);
}

int GetRankByCount(RecordType record, int value) {
    return LastLeadingRank(record, [value](const ShortCutNumber& mileStone) { return value >= mileStone.IntValue(); });
}

int GetRankConstructionRecord(int factoryNumber, int minTier) {
    const int rank = GetRankByCount(RecordType::constructions, factoryNumber);
    // From rank 4 on, the count no longer matters: a lowest tier of 0 gives 4, 2 gives 6, and 5
    // would give 9 but is held at 7.
    return rank < firstTierRank ? rank : std::clamp(firstTierRank + minTier, firstTierRank, ranksPerRecord - 1);
}

int GetRankResourceRecord(const Number& resource) {
    const auto isReached = [&](const ShortCutNumber& mileStone) { return resource >= mileStone.NumberValue(); };
    return LastLeadingRank(RecordType::resources, isReached);
}

int GetRankKillZombieRecord(int levelZombie, int typeZombie) {
    // Searches only the ranks of one difficulty, from the top down: 3 to 0 for normal, 5 to 4 for
    // hard, 7 to 6 for hell. A level too low for all of them earns no rank, not the best of an
    // easier difficulty. Any other difficulty makes `at` throw.
    for (int rank = firstZombieRank.at(typeZombie + 1) - 1; rank >= firstZombieRank.at(typeZombie); --rank) {
        if (levelZombie >= MileStones(RecordType::zombies)[rank].IntValue()) return rank;
    }
    return RecordsData::noRank;
}

}  // namespace gw::RecordManager
