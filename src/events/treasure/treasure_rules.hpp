#pragma once

#include <array>

#include "economy/cards/reward_card.hpp"
#include "missions/daily/daily_mission_data.hpp"

/// What the Tech Center's card machine draws.
namespace gw::TreasureRules {

/// Percent by level.
using LevelRates = std::array<float, cardLevelCount>;

/// For the cards that only roll past.
inline constexpr LevelRates fillerRates{40, 30, 30};

/// The game data's rates, with the Tech Center's effect moved from the lowest level to the highest.
LevelRates RewardRates(bool isSpinFree, float techCenterEffect);
RewardCard RandomCard(const LevelRates& levelRate);
/// The daily mission that a drawn card counts toward.
DailyMissionName MissionOf(const RewardCard& card);

}  // namespace gw::TreasureRules
