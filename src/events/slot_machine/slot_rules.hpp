#pragma once

#include <array>

#include "core/number/number.hpp"

/// The odds and prizes of the slot machine. A result is a prize row, best first, or `loss`.
namespace gw::SlotRules {

constexpr int rowCount = 7;
constexpr int loss = rowCount;
constexpr int reelCount = 3;
constexpr int symbolCount = 5;
constexpr int diamondPrice = 20;

/// Times the bet, by row.
inline constexpr std::array<int, rowCount> rewardCoeff{100, 50, 30, 20, 10, 5, 2};
/// Each bet's share of the wallet's gold.
inline constexpr std::array betCoeff{0.2f, 0.5f, 0.8f};

using Rates = std::array<float, rowCount>;
using Faces = std::array<int, reelCount>;

/// The game data's percentages, each raised by the Survivor Bar's effect.
Rates ResultRate(float barEffect);
/// A player's first four spins are fixed wins.
int RandomResult(int spinsBefore, const Rates& rates);
/// Symbols that show this result and no other.
Faces RandomFaces(int result);

/// Whether Wednesday's event multiplies a row.
bool CheckOpRewardEvent(int row);
Number Prize(const Number& bet, int row, bool isInEvent);
/// Whether a win counts toward the record of luck.
constexpr bool IsLuckyWin(int result) {
    return result <= 1;
}

}  // namespace gw::SlotRules
