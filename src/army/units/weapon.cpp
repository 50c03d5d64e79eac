/*
 * Names each weapon once as a constant and hands out references to them, which stay valid for the
 * whole run. Several ids may share one weapon.
 */
#include "army/units/weapon.hpp"

#include <array>

namespace gw {
namespace {

using enum Weapon::Flight;
using enum Weapon::Impact;

constexpr Weapon rifle{straight, single, 0};
constexpr Weapon cannon{straight, explosion, 1, 0};
constexpr Weapon heavyCannon{straight, explosion, 1, 1};
constexpr Weapon mortar{lobbed, explosion, 2, 0};
constexpr Weapon rocket{straight, explosion, 3, 1};
constexpr Weapon rocketRack{lobbed, explosion, 3, 1};
constexpr Weapon frost{straight, areaEffect, 4, 2};
constexpr Weapon plasma{straight, areaEffect, 5, 3};
constexpr Weapon lightning{straight, effectOnTarget, 5, 3};
constexpr Weapon defenseGun{receding, explosion, 1, 1};

// The index is the id: soldier 4 has the mortar, tank 4 the rocket rack. A list shorter than the
// kind count would still compile, and the ids left over would get the default weapon.
constexpr std::array<Weapon, soliderKindCount> soliderWeapons{rifle,  rifle, rifle,       rifle, mortar,
                                                              rocket, frost, heavyCannon, plasma};
constexpr std::array<Weapon, tankKindCount> tankWeapons{rifle,       cannon, rifle,     mortar,     rocketRack,
                                                        heavyCannon, frost,  lightning, heavyCannon};

}  // namespace

const Weapon& Weapon::Of(ArmiesType type, int id) {
    // Any type other than `solider` reads the tank table. An id outside the table makes `at`
    // throw.
    return type == ArmiesType::solider ? soliderWeapons.at(id) : tankWeapons.at(id);
}

const Weapon& Weapon::OfDefenseGun() {
    return defenseGun;
}

}  // namespace gw
