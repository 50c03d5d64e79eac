/*
 * Holds the hunt's rules without any scene objects: what a bet costs, what a hit scores, and how
 * zombies choose a heading and meet the walls of their pen.
 */
#include "army/hunt/hunt_rules.hpp"

#include <algorithm>

#include "core/toolbox/master.hpp"

namespace gw::hunt {
namespace {

constexpr std::array<float, betOptionCount> rewardPercentage{0.1f, 0.2f, 0.5f, 0.8f};
// One weight for each bet option, adding up to 100.
constexpr std::array<float, betOptionCount> rewardMaxRates{0, 30, 50, 20};
constexpr int headPoints = 100;
constexpr int bodyPoints = 30;
/// From the middle of the diamond-shaped pen to its corners, less a zombie's reach.
constexpr Vec2 penReach{8.8f, 9.0f};

/// 0 in the middle of the pen, and 1 at its walls.
float Remoteness(Vec2 place) {
    // The shares are added, which gives the diamond its straight walls: at (4.4, 4.5) they are 0.5
    // and 0.5, exactly on the wall.
    const Vec2 share = glm::abs(place) / penReach;
    return share.x + share.y;
}

}  // namespace

// `option` indexes the percentages unchecked and must be below betOptionCount. Option 2 stakes
// half of each balance.
Stake StakeOf(const std::array<Number, currencyTypeCount>& balances, int option) {
    const auto share = [&](CurrencyType type) {
        return Currency{type, balances[IndexOf(type)] * rewardPercentage[option]};
    };
    return {share(CurrencyType::gold), share(CurrencyType::diamond), share(CurrencyType::potion)};
}

int DrawRewardMax() {
    return std::min(Master::RandomRate(rewardMaxRates), betOptionCount - 1);
}

void PlayerInfor::ShotOnHead() {
    point += headPoints;
    ++killed;
    ++headshot;
}

void PlayerInfor::ShotOnBody() {
    point += bodyPoints;
    ++killed;
}

Heading Heading::RandomOther() const {
    // Adding 1 to 3 and wrapping at 4 gives another heading: 3 plus 2 becomes 1. Adding 4 would
    // lead back to the same one.
    return Numbered((Number() + Random::Range(1, 4)) % 4);
}

Vec2 Heading::RandomStep() const {
    const Vec2 step{Random::Range(0.5f, 1.5f), Random::Range(0.5f, 1.5f)};
    return step * Vec2{right ? 1 : -1, top ? 1 : -1};
}

std::optional<Heading> WallInTheWay(Vec2 from, Vec2 to) {
    // A zombie already outside may move as long as it gets no farther out: from 1.2 to 1.1 is
    // free, from 1.2 to 1.3 is blocked.
    if (Remoteness(to) <= std::max(1.0f, Remoteness(from))) return std::nullopt;
    return Heading{to.x > 0, to.y > 0};
}

}  // namespace gw::hunt
