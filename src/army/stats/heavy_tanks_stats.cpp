/*
 * Derives a tank's attack, armour and hit points from its kind in two stages. The tier first
 * scales the kind's base stats, and the level then grows that result at a rate set by the rarity.
 * Both stages use the weights from Alpha, so a tank's talent speeds up its favoured stat in each.
 */
#include "army/stats/heavy_tanks_stats.hpp"

#include "backend/game_data/cloud_common_data.hpp"
#include "core/number/saturating.hpp"

namespace gw {
namespace {

/// The stats jump at levels 10, 30, 50 and so on.
int EvolveSteps(int level) {
    // Integer division makes the steps: level 9 gives 0, 10 to 29 give 1, and 30 gives 2.
    return (level + 10) / 20;
}

float AtTier(int base, float alpha, int tier) {
    return (alpha * static_cast<float>(tier) + 1) * static_cast<float>(base);
}

}  // namespace

StatWeights HeavyTanksStats::Alpha() const {
    StatWeights alpha;
    // A reference, so the bonus below lands in the one chosen weight. Any talent other than attack
    // or armour favours hit points.
    float& favoured = typeEffect == TankTalent::attack  ? alpha.atk
                      : typeEffect == TankTalent::armor ? alpha.armor
                                                        : alpha.hp;
    // The bonus is a percentage of the plain weight: 20 raises 0.15 to 0.18.
    favoured += static_cast<float>(coeffEffect) / 100 * StatWeights::plain;
    return alpha;
}

UpgradeIndex HeavyTanksStats::UpgradeTierStats(int id, int tier) {
    const HeavyTanksStats& kind = GameData().listHeavyTanksStats[id];
    const StatWeights alpha = kind.Alpha();
    return {.atk = SaturateToInt(AtTier(kind.damage, alpha.atk, tier)),
            .armor = SaturateToInt(AtTier(kind.def, alpha.armor, tier)),
            .hp = SaturateToInt(AtTier(kind.hp, alpha.hp, tier))};
}

HeavyTanksStats HeavyTanksStats::FullStats(int id, int tier, int level) {
    const auto grow = [tier, level](int tierStat, float alpha, int perLevel, int levelsPerEvolve) {
        const auto base = static_cast<float>(tierStat);
        const float beta = AtTier(perLevel, alpha, tier);
        // An evolve step counts as extra levels: at level 30, with 5 levels per step, the stat
        // grows as if for 40.
        const int levels = SaturatingAdd(level, SaturatingMultiply(EvolveSteps(level), levelsPerEvolve));
        // At level 0 the growth term is zero and the tier's figure stays.
        return SaturateToInt((alpha * base + beta) * static_cast<float>(levels) + base);
    };

    HeavyTanksStats stats = GameData().listHeavyTanksStats[id];
    const IndexUpgrade& growth = GameData().upgradeArmiesStats.upgradeHeavyTankStats.indexUpgrades[stats.rareLevel];
    const UpgradeIndex tierStats = UpgradeTierStats(id, tier);
    const StatWeights alpha = stats.Alpha();
    stats.damage = grow(tierStats.atk, alpha.atk, growth.atk, growth.evolveAtk);
    stats.def = grow(tierStats.armor, alpha.armor, growth.def, growth.evolveDef);
    stats.hp = grow(tierStats.hp, alpha.hp, growth.hp, growth.evolveHp);
    return stats;
}

void HeavyTanksStats::Check() const {
    ArmiesBaseStats::Check();
    RequireInRange("rareLevel", rareLevel, 0, tankRarityCount - 1);
}

}  // namespace gw
