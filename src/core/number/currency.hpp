#pragma once

#include <array>
#include <string_view>

#include "core/data/record.hpp"
#include "core/number/number.hpp"

namespace gw {

enum class CurrencyType { gold, diamond, potion, energy };

constexpr int currencyTypeCount = 4;

constexpr int CountOf(CurrencyType) {
    return currencyTypeCount;
}

/// The name used in language keys, analytics and the game data.
constexpr std::string_view NameOf(CurrencyType type) {
    return std::array{"gold", "diamond", "potion", "energy"}[IndexOf(type)];
}

/// An amount of one currency: a price or a reward.
struct Currency {
    CurrencyType type = CurrencyType::gold;
    Number amount;

    bool operator==(const Currency&) const = default;
};

}  // namespace gw
