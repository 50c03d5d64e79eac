/*
 * Checks single blows, wall repair and critical hits against small tables of worked values,
 * without starting a game.
 */
#include "army/battle/combat_rules.hpp"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(CombatRules, TheWallAndTheZombiesDifferOnABlowThatEqualsTheArmour) {
    // At exactly the armour of 10 the zombie still loses 1 but the wall nothing. A blow of 500
    // takes only the 100 hp the wall has.
    const struct { int damage, offZombie, offWall; } cases[] = {{9, 1, 1}, {10, 1, 0}, {25, 15, 15}, {500, 490, 100}};
    for (const auto& row : cases) {
        WallHealth wall{.hp = 100, .armor = 10};
        wall.BeAttack(row.damage);
        EXPECT_EQ(100 - wall.currentHp, row.offWall) << row.damage;
        EXPECT_EQ(DamageToZombie(row.damage, 10), row.offZombie) << row.damage;
    }
}

TEST(CombatRules, TheWallPaysIronOnlyForWhatItHeals) {
    // Healing is the least of 50, the iron left and the missing hp. A wall at 0 stays down and
    // uses no iron.
    const struct {
        int hp, iron, hpAfter, ironUsed;
    } cases[] = {{70, 100, 100, 30}, {60, 20, 80, 20}, {10, 100, 60, 50}, {0, 100, 0, 0}};
    for (const auto& row : cases) {
        WallHealth wall{.hp = 100, .recoveryHpPerSecond = 50, .totalRecoveryHp = row.iron, .currentHp = row.hp};
        wall.Recover();
        EXPECT_EQ(wall.currentHp, row.hpAfter) << row.hp;
        EXPECT_EQ(wall.recoveryHp, row.ironUsed) << row.hp;
    }
}

TEST(CombatRules, ACriticalHitMultipliesAShotAndAddsAPercentageToABlow) {
    // 15 * 1.5 and, below, 15 plus 50 percent both give 22.5, which is cut to 22.
    EXPECT_EQ(RollDamage(ArmiesBaseStats{.damage = 15, .critRate = 100, .critCoeff = 1.5f}), 22);
    EXPECT_EQ(RollDamage(ArmiesBaseStats{.damage = 15, .critRate = 0, .critCoeff = 1.5f}), 15);
    BaseZombiesStats zombie;
    zombie.damage = 15;
    zombie.critRate = 100;
    zombie.critCoeff = 50;
    EXPECT_EQ(RollDamage(zombie), 22);
}

}  // namespace
}  // namespace gw
