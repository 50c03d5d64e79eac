/*
 * Works out a factory's speed, diamond chance, capacity, gold and prices from its saved tier and
 * line levels. Nothing derived is stored: each getter reads the game data afresh, so a new level
 * or tier shows at the next call. The getters apply the tier's limits to what levels ahead would
 * give, and the price methods share one growth rate. The mine's own methods search or sum its list
 * of factories, where the index is the slot.
 */
#include "economy/gold_mine/gold_mine_data.hpp"

#include <algorithm>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/toolbox/master.hpp"
#include "platform/engine/math.hpp"

namespace gw {
namespace {

/// A line's first level costs this many products, times the line's weight.
constexpr float firstLevelProducts = 20;
/// Prices grow this much faster than the gold per product.
constexpr float priceGrowthFactor = 1.2f;

const FactoriesStats& Stats() {
    return GameData().factoriesStats;
}

// A gold growth of 10 percent per level gives a price growth of 12 percent.
int PriceGrowthPercent(const FactoryTierStats& stats) {
    return SaturateToInt(static_cast<float>(stats.exploitedGold[1]) * priceGrowthFactor);
}

}  // namespace

// The tier is the index here, so it must lie within the range that Check requires.
const FactoryTierStats& GoldFactoryData::TierStats() const {
    return Stats().tierStats[tier];
}

// Fewer seconds are better, so the tier's limit is a lower bound, applied after rounding to a
// tenth. Asking for levels past the limit returns the limit.
float GoldFactoryData::GetTimeFactory(int deltaLv) const {
    const float seconds = Master::RoundDecimals(Stats().TimeAt(Level(FactoryLine::time) + deltaLv), 1);
    return std::max(Stats().FactoryTimeMax(tier), seconds);
}

float GoldFactoryData::GetValueDiamondPercent(int deltaLv) const {
    const float percent = Stats().DiamondPercentAt(Level(FactoryLine::diamondChance) + deltaLv);
    return std::min(Stats().FactoryExploitedDiamondMax(tier), Master::RoundDecimals(percent, 2));
}

int GoldFactoryData::GetProductCapacity(int deltaLv) const {
    return std::min(Stats().FactoryCapacityMax(tier), Stats().CapacityAt(Level(FactoryLine::capacity) + deltaLv));
}

Number GoldFactoryData::GetExploitedGoldFromBase() const {
    return GetNextExploitedGold(TierStats().exploitedGold[0], Level(FactoryLine::gold));
}

Number GoldFactoryData::GetNextExploitedGold(const Number& startNumber, int deltaLv) const {
    return Master::IncreaseValues(startNumber, deltaLv, TierStats().exploitedGold[1]);
}

// A base gold of 5 and a weight of 2 make a starting price of 5 * 20 * 2 = 200, which then grows
// by the line's level.
Number GoldFactoryData::GetUpgradedGoldFromBase(FactoryLine line) const {
    const auto weight = static_cast<float>(Stats().typeUpgradeGoldCoeff[IndexOf(line)]);
    return GetUpgradedGoldAtLevel(Number(TierStats().exploitedGold[0]) * firstLevelProducts * weight, Level(line));
}

Number GoldFactoryData::GetUpgradedGoldAtLevel(const Number& startNumber, int deltaLv) const {
    return Master::IncreaseValues(startNumber, deltaLv, PriceGrowthPercent(TierStats()));
}

Number GoldFactoryData::GetTotalUpgradedGold(const Number& startUpgradeGold, int deltaLv) const {
    return Master::GetTotalMoneyUpgrade(startUpgradeGold, deltaLv, PriceGrowthPercent(TierStats()));
}

bool GoldFactoryData::IsUpgradeAble() const {
    return std::ranges::all_of(allFactoryLines, [this](FactoryLine line) { return IsMaxLevel(line); });
}

// Assigning a fresh record in place keeps the object itself, so everyone who shares the pointer
// sees the new tier. It does not test IsUpgradeAble.
bool GoldFactoryData::UpgradeTier() {
    if (IsTopTier()) return false;
    *this = {.tier = tier + 1};
    return true;
}

// Tier 2 with time level 10 and gold level 15 gives 300 + 20 + 15 = 335. The other two lines do
// not count.
int GoldFactoryData::MineCoeffTerm() const {
    return 100 * (tier + 1) + 2 * Level(FactoryLine::time) + Level(FactoryLine::gold);
}

void GoldFactoryData::Check() const {
    RequireInRange("tier", tier, 0, factoryTierCount - 1);
    for (const int level : upgradedNumber) RequireInRange("a level", level, 0, maxStoredLevel);
    RequireCount("currentCapacity", currentCapacity);
}

int GoldMineData::MinTier() const {
    return std::ranges::min(listGoldFactory, {}, &GoldFactoryData::tier)->tier;
}

int GoldMineData::FirstFactoryAtTier(int tier) const {
    const auto found = std::ranges::find(listGoldFactory, tier, &GoldFactoryData::tier);
    return found == listGoldFactory.end() ? -1 : static_cast<int>(found - listGoldFactory.begin());
}

// A new player's single factory, at tier 0 without levels, gives 100.
int GoldMineData::GoldMineCoeff() const {
    int sum = 0;
    for (const auto& factory : listGoldFactory) sum += factory->MineCoeffTerm();
    return sum;
}

std::shared_ptr<GoldFactoryData> GoldMineData::AddGoldFactoryData() {
    return listGoldFactory.emplace_back(std::make_shared<GoldFactoryData>());
}

}  // namespace gw
