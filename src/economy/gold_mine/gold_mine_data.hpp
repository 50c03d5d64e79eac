#pragma once

#include <array>
#include <memory>
#include <vector>

#include "economy/gold_mine/factories_stats.hpp"

namespace gw {

/// One saved factory, and its values by the game data. `deltaLv` asks for a value that many levels ahead.
struct GoldFactoryData {
    int tier = 0;
    std::array<int, factoryLineCount> upgradedNumber{};  ///< Each line's level within the tier.
    std::array<Number, 2> productInContainer;            ///< Uncollected gold and diamonds, by CurrencyType.
    int currentCapacity = 0;                             ///< Products in the containers, whatever their amounts.

    int& Level(FactoryLine line) { return upgradedNumber[IndexOf(line)]; }
    int Level(FactoryLine line) const { return upgradedNumber[IndexOf(line)]; }
    const FactoryTierStats& TierStats() const;

    /// Seconds per product.
    float GetTimeFactory(int deltaLv = 0) const;
    /// The chance in percent that a product is a diamond.
    float GetValueDiamondPercent(int deltaLv = 0) const;
    int GetProductCapacity(int deltaLv = 0) const;
    /// Gold per gold product. It takes a step per level, so keep the result.
    Number GetExploitedGoldFromBase() const;
    Number GetNextExploitedGold(const Number& startNumber, int deltaLv) const;

    /// The price of a line's next level, before any discount.
    Number GetUpgradedGoldFromBase(FactoryLine line) const;
    /// What the price `startNumber` becomes after `deltaLv` more levels.
    Number GetUpgradedGoldAtLevel(const Number& startNumber, int deltaLv) const;
    /// The price of `deltaLv` levels at once, the first of which costs `startUpgradeGold`.
    Number GetTotalUpgradedGold(const Number& startUpgradeGold, int deltaLv) const;

    /// The levels still to buy in a line; 0 or less at its maximum.
    int UpgradeTimeToMax(FactoryLine line) const { return TierStats().MaxLevel(line) - Level(line); }
    bool IsMaxLevel(FactoryLine line) const { return UpgradeTimeToMax(line) <= 0; }
    /// Every line is at its maximum.
    bool IsUpgradeAble() const;
    bool IsTopTier() const { return tier == factoryTierCount - 1; }
    /// Starts the next tier, losing the levels and the containers. At the top tier it changes nothing and is false.
    bool UpgradeTier();

    /// This factory's share of the mine coefficient.
    int MineCoeffTerm() const;

    static void Fields(auto& field) {
        field("tier", &GoldFactoryData::tier);
        field("upgradedNumber", &GoldFactoryData::upgradedNumber);
        field("productInContainer", &GoldFactoryData::productInContainer);
        field("currentCapacity", &GoldFactoryData::currentCapacity);
    }
    void Check() const;
};

/// The saved gold mine. A fresh one is a new player's, with the free first factory.
struct GoldMineData {
    /// By slot, and never empty.
    std::vector<std::shared_ptr<GoldFactoryData>> listGoldFactory{std::make_shared<GoldFactoryData>()};
    int autoCollectTime = 0;  ///< Seconds of auto-collect left.

    int NumberFactory() const { return static_cast<int>(listGoldFactory.size()); }
    int MinTier() const;
    /// The slot of the first factory of a tier, or -1.
    int FirstFactoryAtTier(int tier) const;
    /// The measure of the mine by which gold rewards scale. Always current.
    int GoldMineCoeff() const;
    /// Builds a factory in the next slot, which must exist.
    std::shared_ptr<GoldFactoryData> AddGoldFactoryData();

    static void Fields(auto& field) {
        field("listGoldFactory", &GoldMineData::listGoldFactory);
        field("autoCollectTime", &GoldMineData::autoCollectTime);
    }
    void Check() const {
        RequireInRange("the number of factories", NumberFactory(), 1, factorySlotCount);
        RequireCount("autoCollectTime", autoCollectTime);
    }
};

}  // namespace gw
