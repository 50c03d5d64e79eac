#pragma once

#include "army/stats/army_stats.hpp"
#include "army/stats/zombie_stats.hpp"

namespace gw {

/// A unit's shot. A critical one is multiplied by `critCoeff`.
int RollDamage(const ArmiesBaseStats& unit);
/// A zombie's blow. A critical one gains `critCoeff` percent.
int RollDamage(const BaseZombiesStats& zombie);
/// What a shot takes off a zombie: always something.
constexpr int DamageToZombie(int damage, int armor) {
    return armor < damage ? damage - armor : 1;
}

/// The wall's hit points, and the iron that mends them.
struct WallHealth {
    int hp = 1;
    int armor = 0;
    int recoveryHpPerSecond = 0;
    int totalRecoveryHp = 0;  ///< The iron at hand. One heals one hit point.
    int currentHp = hp;
    int recoveryHp = 0;  ///< The iron used so far.

    bool IsBroken() const { return currentHp == 0; }
    /// A blow that just equals the armour does nothing; a weaker one takes 1.
    void BeAttack(int damage);
    /// One second's healing.
    void Recover();
};

}  // namespace gw
