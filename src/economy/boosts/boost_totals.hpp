#pragma once

#include "economy/cards/reward_card.hpp"

namespace gw {

/// What the running boost cards do together, before any cap. A fresh one changes nothing.
struct BoostTotals {
    int multipleGold = 1;
    int decreaseUpgradeMoney = 0;         ///< Percent.
    int decreaseTimePercentage = 0;       ///< Percent.
    float increaseDiamondPercentage = 0;  ///< Percentage points.
    int increaseDiamondValue = 0;

    /// Counts one more running card. A multiplier below 1 counts as 1.
    void Add(const TechCard& card);
    float Total(CardTechType type) const;
    /// The total as far as it takes effect.
    float Capped(CardTechType type) const;
};

}  // namespace gw
