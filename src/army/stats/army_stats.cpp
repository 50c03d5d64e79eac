/*
 * Works out the power figure, the attack interval and a soldier's damage at its level, keeping the
 * integer results within range.
 */
#include "army/stats/army_stats.hpp"

#include <algorithm>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/number/saturating.hpp"

namespace gw {

Number GetPowerOfUnit(int atk, int armor, int hp, const StatWeights& alpha) {
    const float fighting = alpha.atk * static_cast<float>(atk) + alpha.armor * static_cast<float>(armor);
    return SaturateToInt(alpha.hp * static_cast<float>(hp) + fighting * 10);
}

// Every 400 points of speed save a second, so 410 gives 1.25. Without the floor the interval would
// reach zero at 910.
float ConvertASToAT(int attackSpeed) {
    return std::max(0.25f, (static_cast<float>(attackSpeed) - 10) / -50 * 0.125f + 2.25f);
}

SoliderStats SoliderStats::AtLevel(int id, int level) {
    // A copy, so the upgrade leaves the shared table as it was.
    SoliderStats stats = GameData().listSolidersStats[id];
    stats.UpgradeSoliderLv(std::max(level, 0));
    return stats;
}

void SoliderStats::UpgradeSoliderLv(int delta) {
    const int perLevel = SaturatingAdd(GameData().upgradeArmiesStats.upgradeSoldierStats.atk, id);
    damage = SaturatingAdd(damage, SaturatingMultiply(delta, perLevel));
}

void UpgradeHeavyTankStat::Check() const {
    for (const int level : maxLevel) RequireInRange("maxLevel", level, 0, maxStoredLevel);
}

}  // namespace gw
