#pragma once

#include "army/stats/army_stats.hpp"

namespace gw {

/// How something shoots: the way its bullet flies, and what that does on arrival.
struct Weapon {
    enum class Flight {
        straight,
        lobbed,
        /// Straight, from close to the player's eye: the bullet shrinks as it goes.
        receding,
    };
    enum class Impact {
        /// Strikes its target at once.
        single,
        /// Strikes all that it touches, with a bang and a crater.
        explosion,
        /// Plays an effect that strikes its target.
        effectOnTarget,
        /// Plays an effect that strikes all that it touches.
        areaEffect,
    };

    Flight flight = Flight::straight;
    Impact impact = Impact::single;
    int idBullet = 0;  ///< Of the pictures combat/bullet.
    int idEffect = 0;  ///< Of the pictures combat/explosion.

    static const Weapon& Of(ArmiesType type, int id);
    static const Weapon& OfDefenseGun();
};

}  // namespace gw
