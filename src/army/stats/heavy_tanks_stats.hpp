#pragma once

#include "army/stats/army_stats.hpp"

namespace gw {

/// The stat in which a kind of tank grows faster.
enum class TankTalent { attack, armor, hp };

constexpr int CountOf(TankTalent) {
    return 3;
}

/// A tank's stats at its tier, before any level.
struct UpgradeIndex {
    int atk = 0;
    int armor = 0;
    int hp = 0;
};

/// A kind of heavy tank. Every stat that grows stops at the largest int.
struct HeavyTanksStats : ArmiesBaseStats {
    int rareLevel = 0;    ///< 0 common, 1 rare, 2 very rare.
    int coeffEffect = 0;  ///< Percent of extra growth in the favoured stat.
    TankTalent typeEffect = TankTalent::attack;
    int hp = 0;
    int def = 0;

    // Stored only.
    int lifeSteal = 0;
    int actionSpeed = 0;
    int dodgeRate = 0;
    int resistanceRate = 0;
    int armorBreakRate = 0;
    float armorBreakCoeff = 0;

    /// The weights of growth and of power.
    StatWeights Alpha() const;
    /// The power of these stats. For a record of the game data, that of the kind before tier and level.
    Number Power() const { return GetPowerOfUnit(damage, def, hp, Alpha()); }

    static UpgradeIndex UpgradeTierStats(int id, int tier);
    /// The kind's record with `damage`, `def` and `hp` grown to a tier and level.
    static HeavyTanksStats FullStats(int id, int tier, int level);

    static void Fields(auto& field) {
        ArmiesBaseStats::Fields(field);
        field("rareLevel", &HeavyTanksStats::rareLevel);
        field("coeffEffect", &HeavyTanksStats::coeffEffect);
        field("typeEffect", &HeavyTanksStats::typeEffect);
        field("hp", &HeavyTanksStats::hp);
        field("def", &HeavyTanksStats::def);
        field("lifeSteal", &HeavyTanksStats::lifeSteal);
        field("actionSpeed", &HeavyTanksStats::actionSpeed);
        field("dodgeRate", &HeavyTanksStats::dodgeRate);
        field("resistanceRate", &HeavyTanksStats::resistanceRate);
        field("armorBreakRate", &HeavyTanksStats::armorBreakRate);
        field("armorBreakCoeff", &HeavyTanksStats::armorBreakCoeff);
    }
    void Check() const;
};

}  // namespace gw
