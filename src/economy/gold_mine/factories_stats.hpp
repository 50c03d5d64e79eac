#pragma once

#include <array>

#include "core/number/currency.hpp"

namespace gw {

/// What a factory's levels improve.
enum class FactoryLine { time, diamondChance, gold, capacity };

constexpr int factoryLineCount = 4;
constexpr int factoryTierCount = 4;
constexpr int factorySlotCount = 58;
inline constexpr std::array allFactoryLines{FactoryLine::time, FactoryLine::diamondChance, FactoryLine::gold,
                                            FactoryLine::capacity};

/// The tuning of one factory tier.
struct FactoryTierStats {
    std::array<int, 2> exploitedGold{};            ///< Gold of a product at level 0, and percent gained per level.
    std::array<int, factoryLineCount> maxLevel{};  ///< By line.
    std::array<Number, 3> moneyUpgrade;            ///< Gold, potions and diamonds for the next tier.
    int xGoldValue = 0;                            ///< Multiplier of a critical gold product.
    int xGoldRate = 0;                             ///< Its chance in percent.
    int xDiamondValue = 0;
    int xDiamondRate = 0;
    int increaseDiamondValue = 0;  ///< Added to every diamond product.
    int increaseDiamondRate = 0;   ///< Percentage points added to the diamond chance.

    int MaxLevel(FactoryLine line) const { return maxLevel[IndexOf(line)]; }
    /// `moneyUpgrade` as a payment.
    std::array<Currency, 3> TierUpgradePrice() const;

    static void Fields(auto& field) {
        field("exploitedGold", &FactoryTierStats::exploitedGold);
        field("maxLevel", &FactoryTierStats::maxLevel);
        field("moneyUpgrade", &FactoryTierStats::moneyUpgrade);
        field("xGoldValue", &FactoryTierStats::xGoldValue);
        field("xGoldRate", &FactoryTierStats::xGoldRate);
        field("xDiamondValue", &FactoryTierStats::xDiamondValue);
        field("xDiamondRate", &FactoryTierStats::xDiamondRate);
        field("increaseDiamondValue", &FactoryTierStats::increaseDiamondValue);
        field("increaseDiamondRate", &FactoryTierStats::increaseDiamondRate);
    }
    void Check() const;
};

/// The tuning of the gold mine. Each pair is a value at level 0 and its change per level.
struct FactoriesStats {
    std::array<float, 2> timeProcess{};  ///< Seconds per product, falling.
    int baseDiamond = 0;                 ///< Diamonds of a diamond product.
    std::array<float, 2> diamondPercent{};
    std::array<int, 2> goldCapacity{};
    std::array<int, factoryLineCount> typeUpgradeGoldCoeff{};  ///< The price weight of each line.
    std::array<ShortCutNumber, factorySlotCount> goldPriceOfFactory;
    std::array<ShortCutNumber, factorySlotCount> diamondPriceOfFactory;
    std::array<FactoryTierStats, factoryTierCount> tierStats;

    /// The values of three lines at a level, neither rounded nor limited.
    float TimeAt(int level) const { return timeProcess[0] - timeProcess[1] * static_cast<float>(level); }
    float DiamondPercentAt(int level) const {
        return diamondPercent[0] + diamondPercent[1] * static_cast<float>(level);
    }
    int CapacityAt(int level) const;

    /// The best that those lines reach in a tier.
    float FactoryTimeMax(int tier) const;
    float FactoryExploitedDiamondMax(int tier) const;
    int FactoryCapacityMax(int tier) const;

    /// The price of the factory for a slot, in gold or in diamonds.
    Number GetMoneyFactoryPrice(int numberFactory, bool isGold) const;

    static void Fields(auto& field) {
        field("timeProcess", &FactoriesStats::timeProcess);
        field("baseDiamond", &FactoriesStats::baseDiamond);
        field("diamondPercent", &FactoriesStats::diamondPercent);
        field("goldCapacity", &FactoriesStats::goldCapacity);
        field("typeUpgradeGoldCoeff", &FactoriesStats::typeUpgradeGoldCoeff);
        field("goldPriceOfFactory", &FactoriesStats::goldPriceOfFactory);
        field("diamondPriceOfFactory", &FactoriesStats::diamondPriceOfFactory);
        field("tierStats", &FactoriesStats::tierStats);
    }
    void Check() const;
};

}  // namespace gw
