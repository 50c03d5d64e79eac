#pragma once

#include <vector>

#include "army/roster/battle_data.hpp"
#include "core/number/currency.hpp"

namespace gw {

enum class UpgradeStatus {
    levels,
    /// The next level is an evolve step, bought alone.
    evolve,
    /// Only a fusion leads further.
    tierMaximum,
    lastTierMaximum,
};

/// Where a tank stands on its way to the next evolve level, or to the highest level of its tier.
struct LevelStop {
    UpgradeStatus status = UpgradeStatus::levels;
    int levelsLeft = 0;

    bool CanLevelUp() const { return status == UpgradeStatus::levels || status == UpgradeStatus::evolve; }
    bool operator==(const LevelStop&) const = default;
};

LevelStop NextStop(const HeavyTankData& tank);
/// Gold and potions; for an evolve step twice as much, and diamonds.
std::vector<Currency> LevelUpPrice(const HeavyTankData& tank, int levels);
/// Adds the levels, and remembers their price for a refund. Charges nothing.
void LevelUp(HeavyTankData& tank, int levels);
/// The gold, potions and diamonds that the levels of these tanks have cost.
std::vector<Currency> RefundFor(std::initializer_list<const HeavyTankData*> tanks);

}  // namespace gw
