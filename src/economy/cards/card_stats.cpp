/*
 * Draws the random numbers of a new card from the bounds of its level.
 */
#include "economy/cards/card_stats.hpp"

#include "platform/engine/random.hpp"

namespace gw {
namespace {

constexpr int boostTimeStep = 30;

// Draws in whole steps. With bounds 60 and 120 and step 30, Range gets 2 and 4, picks 2 or 3, and
// the result is 60 or 90.
int DrawAtLevel(const std::array<CardValueRange, cardLevelCount>& ranges, LevelCard level, int step = 1) {
    const auto [low, high] = ranges[IndexOf(level)];
    return step * Random::Range(low / step, high / step);
}

}  // namespace

int CurrencyCardStats::GetRandomStats(LevelCard level) const {
    return DrawAtLevel({coeffCommonValue, coeffRareValue, coeffVeryRareValue}, level);
}

TechCardStats::Draw TechCardStats::GetRandomStats(LevelCard level) const {
    return {DrawAtLevel({coeffCommonValue, coeffRareValue, coeffVeryRareValue}, level),
            DrawAtLevel({timeCommonValue, timeRareValue, timeVeryRareValue}, level, boostTimeStep)};
}

}  // namespace gw
