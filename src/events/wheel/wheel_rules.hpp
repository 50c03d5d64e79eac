#pragma once

#include <array>

#include "economy/cards/reward_card.hpp"
#include "events/wheel/event_data.hpp"

/// The prices, odds and milestones of the snowflake wheel.
namespace gw::WheelRules {

constexpr int snowPerSpin = 5;
/// The price when the snowflakes do not suffice.
constexpr int diamondPerSpin = 50;
/// The points of a full bar.
constexpr int pointMax = 1000;

/// Points by segment.
inline constexpr std::array spinResult{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
inline constexpr std::array pointRewardMileStones{200, 400, 600, 800, 1000};
constexpr int milestoneCount = pointRewardMileStones.size();
/// The milestone that pays one of several packages.
constexpr int lastMilestone = milestoneCount - 1;

/// Draws a segment.
int RandomSpin();

/// Every card that a milestone can pay.
RewardCards CardsOnShow(int milestone);
/// The cards that it does pay.
RewardCards DrawReward(int milestone);

bool IsClaimable(const NoelWheelData& wheel, int milestone);
/// Records a claim. The last of the five takes a full bar off the points, and opens all again.
void MarkClaimed(NoelWheelData& wheel, int milestone);

}  // namespace gw::WheelRules
