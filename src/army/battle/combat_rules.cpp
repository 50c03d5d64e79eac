/*
 * Works out critical hits, wall damage and wall healing in whole numbers, saturating where a
 * critical could overflow.
 */
#include "army/battle/combat_rules.hpp"

#include <algorithm>

#include "core/number/saturating.hpp"
#include "core/toolbox/master.hpp"

namespace gw {

int RollDamage(const ArmiesBaseStats& unit) {
    if (!Master::RandomRate(static_cast<float>(unit.critRate))) return unit.damage;
    return SaturateToInt(static_cast<float>(unit.damage) * unit.critCoeff);
}

int RollDamage(const BaseZombiesStats& zombie) {
    if (!Master::RandomRate(static_cast<float>(zombie.critRate))) return zombie.damage;
    // Damage 200 with a critCoeff of 50 gives 200 + 100 = 300.
    return SaturatingAdd(zombie.damage, SaturateToInt(zombie.critCoeff * static_cast<float>(zombie.damage) / 100));
}

void WallHealth::BeAttack(int damage) {
    // The cap at currentHp stops the subtraction at exactly 0, the value that IsBroken tests for.
    currentHp -= std::min(currentHp, damage < armor ? 1 : damage - armor);
}

void WallHealth::Recover() {
    if (IsBroken()) return;
    // The smallest limit wins: a rate of 5, 3 iron left and 10 points missing heal 3.
    const int healed = std::min({recoveryHpPerSecond, totalRecoveryHp - recoveryHp, hp - currentHp});
    currentHp += healed;
    recoveryHp += healed;
}

}  // namespace gw
