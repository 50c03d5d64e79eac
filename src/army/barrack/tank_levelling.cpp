/*
 * Works out how far a tank can level, what the levels cost and what a refund returns. NextStop
 * compares tier and level with the game data, and LevelUpPrice uses it to tell an evolve step from
 * plain levels. LevelUp adds that price to `totalUpgradeMoney`, and RefundFor sums those records.
 * Prices and records share one order, gold, potion, diamond, and are matched by index alone.
 */
#include "army/barrack/tank_levelling.hpp"

#include <algorithm>

#include "army/roster/tank_rules.hpp"
#include "backend/game_data/cloud_common_data.hpp"

namespace gw {

namespace {

/// The order of `HeavyTankData::totalUpgradeMoney`, and of a price.
constexpr std::array spentCurrencies{CurrencyType::gold, CurrencyType::potion, CurrencyType::diamond};
constexpr float evolvePriceFactor = 2;

const UpgradeHeavyTankStat& TankTuning() {
    return GameData().upgradeArmiesStats.upgradeHeavyTankStats;
}

}  // namespace

LevelStop NextStop(const HeavyTankData& tank) {
    const int maxLevel = TankTuning().maxLevel.at(tank.tier);
    // New game data can leave a tank above its maximum.
    if (tank.level >= maxLevel) {
        // Tiers count from zero, so the last one is `tierTankTotal` - 1.
        return {tank.tier + 1 == tierTankTotal ? UpgradeStatus::lastTierMaximum : UpgradeStatus::tierMaximum, 0};
    }
    // Finds the first evolve level not yet passed, which relies on an ascending list. With evolve
    // levels 10 and 20 and a maximum of 30, level 4 has 6 levels left, level 10 has 0 and must
    // evolve, level 11 has 9, and level 25 has 5 to the maximum.
    const auto evolve = std::ranges::find_if(TankTuning().evolveLevel, [&](int level) { return level >= tank.level; });
    // An entry of 0, or one at or above the tier's maximum, makes no stop; the maximum is used.
    const bool evolvesFirst = evolve != TankTuning().evolveLevel.end() && *evolve != 0 && *evolve < maxLevel;
    const int levelsLeft = (evolvesFirst ? *evolve : maxLevel) - tank.level;
    return {levelsLeft == 0 ? UpgradeStatus::evolve : UpgradeStatus::levels, levelsLeft};
}

std::vector<Currency> LevelUpPrice(const HeavyTankData& tank, int levels) {
    const TankLevelCost cost = TotalMaterialUpgrade(tank.level, levels);
    std::vector<Currency> price{{CurrencyType::gold, cost.gold}, {CurrencyType::potion, cost.potion}};
    if (NextStop(tank).status == UpgradeStatus::evolve) {
        // A cost of 100 gold and 20 potions becomes 200 and 40. The diamonds are added after this
        // loop, so they aren't doubled.
        for (Currency& part : price) part.amount *= evolvePriceFactor;
        price.push_back({CurrencyType::diamond, TankTuning().moneyUpgradeBase.back()});
    }
    return price;
}

void LevelUp(HeavyTankData& tank, int levels) {
    // Priced before the level rises, since both the cost and the evolve test depend on the present
    // level.
    const std::vector<Currency> price = LevelUpPrice(tank, levels);
    for (std::size_t i = 0; i < price.size(); ++i) tank.totalUpgradeMoney[i] += price[i].amount;
    tank.level += levels;
}

std::vector<Currency> RefundFor(std::initializer_list<const HeavyTankData*> tanks) {
    std::vector<Currency> refund;
    for (std::size_t i = 0; i < spentCurrencies.size(); ++i) {
        Number spent;
        for (const HeavyTankData* tank : tanks) spent += tank->totalUpgradeMoney[i];
        // A currency with nothing spent is left out, so tanks that were never levelled give an
        // empty list.
        if (!spent.IsZero()) refund.push_back({spentCurrencies[i], spent});
    }
    return refund;
}

}  // namespace gw
