/*
 * Derives milestone rewards and the player level for the next build from plain totals, storing no
 * progress: each question is answered by walking the tables from the start.
 */
#include "economy/gold_mine/mine_progress.hpp"

#include <array>
#include <numeric>

#include "economy/gold_mine/gold_mine_data.hpp"

namespace gw {

namespace {

/// The levels from one milestone to the next.
constexpr std::array listLevelBonus{5, 10, 20, 50, 100, 200, 500, 1000, 2000};
/// What the first milestone pays. Each later one pays a diamond more.
constexpr int diamondBonusValue = 2;

struct BuildGate {
    int fromFactories;
    int level;
};
// Highest count first, because the first match wins: 45 factories give level 29.
constexpr std::array<BuildGate, 4> buildGates{{{49, 44}, {40, 29}, {31, 19}, {22, 9}}};

}  // namespace

int TotalLevels(const GoldFactoryData& factory) {
    return std::reduce(factory.upgradedNumber.begin(), factory.upgradedNumber.end());
}

std::optional<Milestone> NextMilestone(int totalLevels) {
    int diamonds = diamondBonusValue;
    for (const int step : listLevelBonus) {
        // A total of 12 passes the step of 5 and leaves 7 of 10, for 3 diamonds.
        if (totalLevels < step) return Milestone{totalLevels, step, diamonds};
        totalLevels -= step;
        ++diamonds;
    }
    return std::nullopt;
}

int MilestoneDiamonds(int levelsBefore, int levelsAfter) {
    int diamonds = 0;
    int levels = levelsBefore;
    while (const auto next = NextMilestone(levels)) {
        // Lands exactly on the next milestone: going from 3 to 16 levels it stops at 5 and 15,
        // paying 2 + 3, and breaks at 35.
        levels += next->levelsNeeded - next->levelsDone;
        if (levels > levelsAfter) break;
        diamonds += next->diamonds;
    }
    return diamonds;
}

int RequiredLevelToBuild(int numberFactory) {
    for (const BuildGate& gate : buildGates) {
        if (numberFactory >= gate.fromFactories) return gate.level;
    }
    return 0;
}

}  // namespace gw
