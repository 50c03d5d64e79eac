#pragma once

#include <array>

#include "economy/cards/reward_card.hpp"

namespace gw {

/// A low bound, and a high bound that is drawn only when the two are equal.
using CardValueRange = std::array<int, 2>;

/// The values that a drawn card of one currency can have, by level.
struct CurrencyCardStats {
    CardValueRange coeffCommonValue{};
    CardValueRange coeffRareValue{};
    CardValueRange coeffVeryRareValue{};

    /// Draws a coefficient.
    int GetRandomStats(LevelCard level) const;

    static void Fields(auto& field) {
        field("coeffCommonValue", &CurrencyCardStats::coeffCommonValue);
        field("coeffRareValue", &CurrencyCardStats::coeffRareValue);
        field("coeffVeryRareValue", &CurrencyCardStats::coeffVeryRareValue);
    }
};

/// The values that a drawn boost card of one type can have, by level.
struct TechCardStats {
    struct Draw {
        int coefficient = 0;
        int time = 0;  ///< Seconds, a multiple of 30.
    };

    CardValueRange coeffCommonValue{};
    CardValueRange coeffRareValue{};
    CardValueRange coeffVeryRareValue{};
    CardValueRange timeCommonValue{};
    CardValueRange timeRareValue{};
    CardValueRange timeVeryRareValue{};

    Draw GetRandomStats(LevelCard level) const;

    static void Fields(auto& field) {
        field("coeffCommonValue", &TechCardStats::coeffCommonValue);
        field("coeffRareValue", &TechCardStats::coeffRareValue);
        field("coeffVeryRareValue", &TechCardStats::coeffVeryRareValue);
        field("timeCommonValue", &TechCardStats::timeCommonValue);
        field("timeRareValue", &TechCardStats::timeRareValue);
        field("timeVeryRareValue", &TechCardStats::timeVeryRareValue);
    }
};

}  // namespace gw
