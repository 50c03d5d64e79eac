#pragma once

#include <optional>

namespace gw {

struct GoldFactoryData;

/// The next reward for buying a factory's levels.
struct Milestone {
    int levelsDone = 0;  ///< Since the one before.
    int levelsNeeded = 0;
    int diamonds = 0;

    bool operator==(const Milestone&) const = default;
};

/// The levels of all four lines. Milestones count these, and so start again in each tier.
int TotalLevels(const GoldFactoryData& factory);
/// Nothing once the last has been passed.
std::optional<Milestone> NextMilestone(int totalLevels);
/// What all the milestones passed between two totals pay.
int MilestoneDiamonds(int levelsBefore, int levelsAfter);

/// The player level, from 0, that the next factory needs when `numberFactory` stand.
int RequiredLevelToBuild(int numberFactory);

}  // namespace gw
