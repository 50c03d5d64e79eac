#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/data/record.hpp"
#include "core/number/number.hpp"

namespace gw {

enum class ArmiesType { solider, heavyTank };

// Saved armies and the pictures are indexed by these, so the game data cannot change them.
constexpr int soliderKindCount = 9;
constexpr int tankKindCount = 9;
constexpr int tankRarityCount = 3;
constexpr int tierTankTotal = 16;

/// One value each for attack, armour and hit points.
struct StatWeights {
    static constexpr float plain = 0.15f;

    float atk = plain;
    float armor = plain;
    float hp = plain;
};

/// The power figure shown on cards and panels. Stops at the largest int.
Number GetPowerOfUnit(int atk, int armor, int hp, const StatWeights& alpha = {});

/// Seconds between two attacks: 2.25 at attack speed 10, down to 0.25 at 810.
float ConvertASToAT(int attackSpeed);

/// What soldiers and heavy tanks have in common.
struct ArmiesBaseStats {
    static constexpr int maxAttackSpeed = 1000;

    int id = 0;  ///< Its index in its table.
    std::string nameArmy;
    int damage = 0;
    int bulletSpeed = 0;  ///< World units per second.
    int attackSpeed = 0;
    int critRate = 0;     ///< Percent.
    float critCoeff = 0;  ///< Multiplies the damage of a critical hit.
    int attackRange = 0;  ///< World units.

    static void Fields(auto& field) {
        field("id", &ArmiesBaseStats::id);
        field("nameArmy", &ArmiesBaseStats::nameArmy);
        field("damage", &ArmiesBaseStats::damage);
        field("bulletSpeed", &ArmiesBaseStats::bulletSpeed);
        field("attackSpeed", &ArmiesBaseStats::attackSpeed);
        field("critRate", &ArmiesBaseStats::critRate);
        field("critCoeff", &ArmiesBaseStats::critCoeff);
        field("attackRange", &ArmiesBaseStats::attackRange);
    }
    void Check() const { Require(bulletSpeed > 0, "bulletSpeed must be positive"); }
    void AfterRead() { attackSpeed = std::min(attackSpeed, maxAttackSpeed); }
};

struct SoliderStats : ArmiesBaseStats {
    /// A soldier type at a stored level. A locked type has the stats of level 0, with which it will unlock.
    static SoliderStats AtLevel(int id, int level);

    void UpgradeSoliderLv(int delta);
};

struct WallStats {
    int hp = 0;
    int armor = 0;
    int healRecovery = 0;  ///< Hit points per second, paid for in iron.

    static void Fields(auto& field) {
        field("hp", &WallStats::hp);
        field("armor", &WallStats::armor);
        field("healRecovery", &WallStats::healRecovery);
    }
    void Check() const { Require(hp > 0, "hp must be positive"); }
};

/// The defence gun.
struct GunStats {
    int totalBullet = 0;
    int damage = 0;
    int bulletSpeed = 0;
    int attackSpeed = 0;

    static void Fields(auto& field) {
        field("totalBullet", &GunStats::totalBullet);
        field("damage", &GunStats::damage);
        field("bulletSpeed", &GunStats::bulletSpeed);
        field("attackSpeed", &GunStats::attackSpeed);
    }
    void Check() const { Require(bulletSpeed > 0, "bulletSpeed must be positive"); }
};

struct BattleFieldStats {
    int maxStackSolider = 0;
    float timeCooldownStackSolider = 0;  ///< Seconds to refill one soldier of the stack.
    int speedUpTime = 0;                 ///< Seconds.
    int autoPlayTime = 0;                ///< Seconds.
    int speedUpSpawnAdsCoeff = 0;        ///< Multiplies the refill speed during a speed-up.

    static void Fields(auto& field) {
        field("maxStackSolider", &BattleFieldStats::maxStackSolider);
        field("timeCooldownStackSolider", &BattleFieldStats::timeCooldownStackSolider);
        field("speedUpTime", &BattleFieldStats::speedUpTime);
        field("autoPlayTime", &BattleFieldStats::autoPlayTime);
        field("speedUpSpawnAdsCoeff", &BattleFieldStats::speedUpSpawnAdsCoeff);
    }
    void Check() const { Require(timeCooldownStackSolider > 0, "timeCooldownStackSolider must be positive"); }
};

struct UpgradeSoldierStat {
    int atk = 0;  ///< A level adds this much damage, plus the soldier's id.
    int moneyUpgradeBase = 0;
    int maxLevel = 0;

    static void Fields(auto& field) {
        field("atk", &UpgradeSoldierStat::atk);
        field("moneyUpgradeBase", &UpgradeSoldierStat::moneyUpgradeBase);
        field("maxLevel", &UpgradeSoldierStat::maxLevel);
    }
    void Check() const { RequireInRange("maxLevel", maxLevel, 0, maxStoredLevel); }
};

/// How tanks of one rarity grow: a base per level, and the levels that an evolve step is worth.
struct IndexUpgrade {
    int def = 0;
    int evolveDef = 0;
    int atk = 0;
    int evolveAtk = 0;
    int hp = 0;
    int evolveHp = 0;

    static void Fields(auto& field) {
        field("def", &IndexUpgrade::def);
        field("evolveDef", &IndexUpgrade::evolveDef);
        field("atk", &IndexUpgrade::atk);
        field("evolveAtk", &IndexUpgrade::evolveAtk);
        field("hp", &IndexUpgrade::hp);
        field("evolveHp", &IndexUpgrade::evolveHp);
    }
};

struct UpgradeHeavyTankStat {
    int resetTankDiamond = 0;
    std::array<int, tierTankTotal> maxLevel{};  ///< By tier.
    std::vector<int> evolveLevel;               ///< The levels that are left by an evolve step.
    std::vector<int> rewardNewTankId;           ///< The packages that come with a new tank.
    std::vector<float> upgradeTierCoeff;        ///< Stored only.
    std::array<int, 3> moneyUpgradeBase{};      ///< Gold and potions of a level, diamonds of an evolve step.
    std::array<IndexUpgrade, tankRarityCount> indexUpgrades;

    static void Fields(auto& field) {
        field("resetTankDiamond", &UpgradeHeavyTankStat::resetTankDiamond);
        field("maxLevel", &UpgradeHeavyTankStat::maxLevel);
        field("evolveLevel", &UpgradeHeavyTankStat::evolveLevel);
        field("rewardNewTankId", &UpgradeHeavyTankStat::rewardNewTankId);
        field("upgradeTierCoeff", &UpgradeHeavyTankStat::upgradeTierCoeff);
        field("moneyUpgradeBase", &UpgradeHeavyTankStat::moneyUpgradeBase);
        field("indexUpgrades", &UpgradeHeavyTankStat::indexUpgrades);
    }
    void Check() const;
};

struct UpgradeArmiesStats {
    UpgradeSoldierStat upgradeSoldierStats;
    UpgradeHeavyTankStat upgradeHeavyTankStats;

    static void Fields(auto& field) {
        field("upgradeSoldierStats", &UpgradeArmiesStats::upgradeSoldierStats);
        field("upgradeHeavyTankStats", &UpgradeArmiesStats::upgradeHeavyTankStats);
    }
};

}  // namespace gw
