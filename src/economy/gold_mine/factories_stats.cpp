/*
 * Works out factory limits and prices from the tuning data, and checks that data. The per-tier
 * limits feed a tier's highest level into the same formulas used for any level.
 */
#include "economy/gold_mine/factories_stats.hpp"

#include <algorithm>

#include "core/number/saturating.hpp"

namespace gw {

std::array<Currency, 3> FactoryTierStats::TierUpgradePrice() const {
    return {{{CurrencyType::gold, moneyUpgrade[0]},
             {CurrencyType::potion, moneyUpgrade[1]},
             {CurrencyType::diamond, moneyUpgrade[2]}}};
}

void FactoryTierStats::Check() const {
    for (const int level : maxLevel) RequireInRange("maxLevel", level, 0, maxStoredLevel);
}

int FactoriesStats::CapacityAt(int level) const {
    // A pair of 10 and 5 gives 25 at level 3. Saturating arithmetic keeps large tuning values from
    // overflowing the int.
    return SaturatingAdd(goldCapacity[0], SaturatingMultiply(goldCapacity[1], level));
}

float FactoriesStats::FactoryTimeMax(int tier) const {
    // Time falls with level, so this is the shortest time: 10 and 0.5 with a top level of 8 give 6
    // seconds.
    return TimeAt(tierStats[tier].MaxLevel(FactoryLine::time));
}

float FactoriesStats::FactoryExploitedDiamondMax(int tier) const {
    return DiamondPercentAt(tierStats[tier].MaxLevel(FactoryLine::diamondChance));
}

int FactoriesStats::FactoryCapacityMax(int tier) const {
    return CapacityAt(tierStats[tier].MaxLevel(FactoryLine::capacity));
}

Number FactoriesStats::GetMoneyFactoryPrice(int numberFactory, bool isGold) const {
    const auto& prices = isGold ? goldPriceOfFactory : diamondPriceOfFactory;
    // A negative number gets the first price, and 58 or more gets the last, at index 57.
    return prices[std::clamp(numberFactory, 0, factorySlotCount - 1)].NumberValue();
}

void FactoriesStats::Check() const {
    Require(goldCapacity[0] > 0, "a factory must hold a product");
    for (int tier = 0; tier < factoryTierCount; ++tier) {
        // With falling times, testing the top level covers the lower ones.
        Require(FactoryTimeMax(tier) > 0, "a product must take time at every level");
    }
}

}  // namespace gw
