#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/gold_mine/gold_mine_data.hpp"

namespace gw {

struct BoostTotals;
enum class CardTechType;

/// The boosts as the factories apply them, capped. A fresh one changes nothing.
struct FactoryBoosts {
    int multipleGold = 1;
    int decreaseUpgradeMoney = 0;         ///< Percent.
    float decreaseTimePercentage = 0;     ///< Cards and houses together.
    float increaseDiamondPercentage = 0;  ///< Percentage points.
    int increaseDiamondValue = 0;

    static FactoryBoosts Of(const BoostTotals& cards, float houseSpeedUp);
    float Value(CardTechType type) const;
};

struct Product {
    Currency currency;
    /// What a critical product was multiplied by, if it is worth a mark.
    std::optional<int> critical;
};

/// A number of levels of one line, and their price in gold.
struct UpgradeOffer {
    int levels = 0;
    Number price;
};

/// One running factory: its timer, and the values of its record that are too slow to work out every frame.
class FactoryProduction {
public:
    explicit FactoryProduction(std::shared_ptr<GoldFactoryData> record);

    GoldFactoryData& Data() const { return *data; }
    /// Call it after the record's levels have changed. The timer runs on.
    void ReadLevels();

    /// Runs the timer. At the end of a cycle it stores a product, if there is room, and returns it.
    std::optional<Product> Advance(float seconds, const FactoryBoosts& boosts);
    /// Empties the containers, and returns those that held something: gold first.
    std::vector<Currency> Collect();

    /// Up to `multiple` levels, as far as the line goes.
    UpgradeOffer Offer(FactoryLine line, int multiple, const FactoryBoosts& boosts) const;

    const Number& GoldValue() const { return goldValue; }
    int ProductCapacity() const { return productCapacity; }
    bool IsFull() const { return data->currentCapacity >= productCapacity; }
    /// From 0 to 1.
    float CycleFill() const { return timer / timeValue; }
    float CapacityFill() const {
        return static_cast<float>(data->currentCapacity) / static_cast<float>(productCapacity);
    }

private:
    Product MakeGold(const FactoryBoosts& boosts) const;
    Product MakeDiamonds(const FactoryBoosts& boosts) const;

    std::shared_ptr<GoldFactoryData> data;
    float timer = 0;
    float timeValue = 0;
    float diamondPercentValue = 0;
    int productCapacity = 0;
    Number goldValue;
    /// The price of each line's next level.
    std::array<Number, factoryLineCount> currentUpgradedMoney;
};

}  // namespace gw
