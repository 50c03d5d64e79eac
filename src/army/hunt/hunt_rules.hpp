#pragma once

#include <array>
#include <optional>

#include "core/number/currency.hpp"
#include "platform/device/geometry.hpp"

namespace gw::hunt {

inline constexpr int zombieAmount = 20;
inline constexpr int zombieKinds = 6;
inline constexpr int betOptionCount = 4;

/// Gold, diamonds and potions.
using Stake = std::array<Currency, 3>;

/// What a bet option puts at stake: 10, 20, 50 or 80 % of each balance.
Stake StakeOf(const std::array<Number, currencyTypeCount>& balances, int option);

/// The highest option that an opponent can afford: 1, 2 or 3.
int DrawRewardMax();

/// One side's score.
struct PlayerInfor {
    int point = 0;
    int killed = 0;
    int headshot = 0;

    void ShotOnHead();
    void ShotOnBody();
};

/// A diagonal of the screen: a way that a zombie can face, and the wall of the pen that lies that way.
struct Heading {
    bool right = true;
    bool top = true;

    static Heading Numbered(int number) { return {number < 2, number % 2 == 0}; }
    int Number() const { return (right ? 0 : 2) + (top ? 0 : 1); }
    Heading Opposite() const { return {!right, !top}; }
    /// Any of the other three.
    Heading RandomOther() const;
    /// Half a unit to one and a half along each axis.
    Vec2 RandomStep() const;
};

/// The wall that a step runs into. A step back toward the middle meets none, so no zombie can stick or slip through.
std::optional<Heading> WallInTheWay(Vec2 from, Vec2 to);

}  // namespace gw::hunt
