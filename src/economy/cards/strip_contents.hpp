#pragma once

#include <array>
#include <span>
#include <vector>

#include "economy/cards/reward_card.hpp"

namespace gw {

/// The places of a reward strip. The first three are the CurrencyType values; energy has none.
enum class RewardElement { gold, diamond, potion, exp, chest };

/// A reward sorted into the places of a strip.
struct StripContents {
    static constexpr int valueCount = 4;

    /// By RewardElement. A later card of a kind replaces an earlier one.
    std::array<Number, valueCount> rewardValues;
    /// The boost and free-spin cards, which share the chest.
    RewardCards listCards;
    /// The places in use, in the order in which they were filled, and the chest last.
    std::vector<RewardElement> listReward;

    static StripContents Of(const RewardCards& cards);
    /// Amounts of 0 are left out.
    static StripContents Of(std::span<const Currency> currencies);

    bool Uses(RewardElement element) const;

private:
    void Set(RewardElement element, const Number& value);
    void Set(const Currency& currency);
};

}  // namespace gw
