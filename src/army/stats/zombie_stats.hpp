#pragma once

#include <string>

#include "core/data/record.hpp"
#include "core/number/number.hpp"

namespace gw {

enum class ZombieSize { normal, big, boss };
enum class ZombieType { melle, range };

/// The ids of melee and ranged kinds together are 0 to 19.
constexpr int zombieKindCount = 20;

constexpr int CountOf(ZombieSize) {
    return 3;
}

/// A zombie as a round asks for it.
struct BasicDataZombie {
    int id = 0;
    int level = 0;
    ZombieSize zombieSize = ZombieSize::normal;

    auto operator<=>(const BasicDataZombie&) const = default;

    static void Fields(auto& field) {
        field("id", &BasicDataZombie::id);
        field("level", &BasicDataZombie::level);
        field("zombieSize", &BasicDataZombie::zombieSize);
    }
    void Check() const;
};

/// How zombies grow with level and size.
struct UpgradeZombiesStats {
    int damageCoeff = 0;  ///< These three are percent per level, compounded.
    int hpCoeff = 0;
    int armorCoeff = 0;
    int moveCoeff = 0;         ///< Percent of the base speed per level.
    int attackSpeedCoeff = 0;  ///< Added per level.
    int bigZombieCoeff = 0;
    int bossZombieCoeff = 0;

    static void Fields(auto& field) {
        field("damageCoeff", &UpgradeZombiesStats::damageCoeff);
        field("hpCoeff", &UpgradeZombiesStats::hpCoeff);
        field("armorCoeff", &UpgradeZombiesStats::armorCoeff);
        field("moveCoeff", &UpgradeZombiesStats::moveCoeff);
        field("attackSpeedCoeff", &UpgradeZombiesStats::attackSpeedCoeff);
        field("bigZombieCoeff", &UpgradeZombiesStats::bigZombieCoeff);
        field("bossZombieCoeff", &UpgradeZombiesStats::bossZombieCoeff);
    }
    void Check() const { Require(bigZombieCoeff > 0 && bossZombieCoeff > 0, "the size multipliers must be positive"); }
};

/// A kind of zombie, or a copy of one scaled for battle. Every stat that grows stops at the largest int.
struct BaseZombiesStats {
    static constexpr int maxMoveSpeed = 30;

    int id = 0;
    std::string nameZombie;
    int damage = 0;
    int hp = 0;
    int armor = 0;
    int moveSpeed = 0;  ///< Fifteenths of a world unit per second.
    int attackSpeed = 0;
    int critRate = 0;     ///< Percent.
    float critCoeff = 0;  ///< Percent of the damage that a critical hit adds.
    int bulletSpeed = 0;  ///< 0 for a melee kind.
    int attackRange = 0;  ///< World units from the wall; 0 for a melee kind.

    /// The game data's record of a kind, whose id must be below `zombieKindCount`.
    static const BaseZombiesStats& OfKind(int id);
    /// The stats with which a zombie fights at a difficulty of 0, 1 or 2.
    static BaseZombiesStats Scaled(const BasicDataZombie& zombie, int levelOfDifficult = 0);
    static ZombieType CheckZombieType(int id);
    /// The name that the player reads, from the language table by the kind's id.
    static std::string ShownName(int id);
    /// What a difficulty multiplies stats and power by: 1, 10 or 20.
    static int PowerLevelCoeff(int levelOfDifficult);
    /// The power figure, before difficulty.
    static Number PowerZombies(const BasicDataZombie& zombie);

    void SetupEnemy(int level, ZombieSize size);
    void UpStatsDifficult(int levelOfDifficult) { MultiplyStats(PowerLevelCoeff(levelOfDifficult)); }

    static void Fields(auto& field) {
        field("id", &BaseZombiesStats::id);
        field("nameZombie", &BaseZombiesStats::nameZombie);
        field("damage", &BaseZombiesStats::damage);
        field("hp", &BaseZombiesStats::hp);
        field("armor", &BaseZombiesStats::armor);
        field("moveSpeed", &BaseZombiesStats::moveSpeed);
        field("attackSpeed", &BaseZombiesStats::attackSpeed);
        field("critRate", &BaseZombiesStats::critRate);
        field("critCoeff", &BaseZombiesStats::critCoeff);
    }
    void Check() const { Require(hp > 0 && moveSpeed > 0, "a zombie must live and walk"); }

private:
    void UplevelEnemy(int level);
    void MultiplyStats(int factor);
};

struct MelleZombiesStats : BaseZombiesStats {};

struct RangeZombiesStats : BaseZombiesStats {
    static void Fields(auto& field) {
        BaseZombiesStats::Fields(field);
        field("bulletSpeed", &RangeZombiesStats::bulletSpeed);
        field("attackRange", &RangeZombiesStats::attackRange);
    }
};

}  // namespace gw
