/*
 * Builds the short progress label for a record from the milestone of the rank after the present
 * one. The kind of record decides whether the label shows a count, a large amount or a level to
 * reach.
 */
#include "social/players/record_progress.hpp"

#include <fmt/format.h>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/language/language_manager.hpp"

namespace gw {
namespace {

std::string DifficultyOfRank(int rank) {
    constexpr int firstHardRank = 4;
    constexpr int firstHellRank = 6;
    // Ranks up to 3 are normal, 4 and 5 are hard, and 6 and above are hell.
    const char* key = rank >= firstHellRank ? "hell" : rank >= firstHardRank ? "hard" : "normal";
    return LanguageManager::Translate({"battle field", key});
}

}  // namespace

std::string RecordProgressText(RecordType record, const RecordsData& data, int factoryCount) {
    const int nextRank = data.recordRanks[IndexOf(record)] + 1;
    // Also keeps `nextRank` inside the milestones read below.
    if (nextRank >= ranksPerRecord) return {};
    const ShortCutNumber& goal = GameData().recordsStats[IndexOf(record)].mileStone[nextRank];
    const auto count = [&](int value) { return fmt::format("({}/{})", value, goal.IntValue()); };
    const auto amount = [&](const Number& value) {
        return fmt::format("({}/{})", value.DisplayNumber(), goal.NumberValue().DisplayNumber());
    };
    // The goal counts levels from 0, so a goal of 9 reads "(Lv.10)". Adding `1LL` makes the sum in
    // 64 bits, where the largest `int` cannot overflow.
    const auto level = [&](std::string_view prefix) { return fmt::format("({}Lv.{})", prefix, goal.IntValue() + 1LL); };
    switch (record) {
        case RecordType::command:
            return level("");
        case RecordType::constructions:
            return count(factoryCount);
        case RecordType::factoryUpgrades:
            return amount(data.upgradeFactoryTimes);
        case RecordType::tankUpgrades:
            return amount(data.upgradeTankTimes);
        case RecordType::resources:
            return amount(data.boughtResource);
        case RecordType::luck:
            return count(data.luckyWinTimes);
        case RecordType::zombies:
            // The difficulty is that of the rank being aimed at, not of the one already held.
            return level(DifficultyOfRank(nextRank));
    }
    return {};
}

}  // namespace gw
