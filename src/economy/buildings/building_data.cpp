/*
 * Turns a building's stored level into its effect and its next price, using the tuning in the game
 * data. A type without tuning gets null from GetBuildingStats, and both calculations return early
 * on it, before they would read a level that belongs to another building.
 */
#include "economy/buildings/building_data.hpp"

#include <algorithm>

#include "backend/game_data/cloud_common_data.hpp"
#include "economy/buildings/construction_price.hpp"

namespace gw {
namespace {

// Caps in the units of the effect itself. Barrack's is a percentage off a price, so 99 leaves one
// percent to pay.
constexpr float maxBarrackEffect = 99;
constexpr float maxTechEffect = 10;
constexpr float maxSurvivorEffect = 10;

}  // namespace

const BuildingStats* GetBuildingStats(BuildingType type) {
    switch (type) {
        case BuildingType::Barrack:
            return &GameData().barrackStats;
        case BuildingType::TechCenter:
            return &GameData().techStats;
        case BuildingType::Survivor:
            return &GameData().survivorsStats;
        case BuildingType::Benefit:
            return &GameData().benefitStats;
        case BuildingType::Gift:
            return &GameData().giftStats;
        case BuildingType::MainBuilding:
            return &GameData().mainStats;
        default:
            return nullptr;
    }
}

int GetIndexUpgradeBuilding(BuildingType type) {
    const auto found = std::ranges::find(upgradableBuildings, type);
    // The fallback is Barrack's slot. Whoever raises a level must therefore pass an upgradable
    // type, or Barrack's level goes up instead.
    return found == upgradableBuildings.end() ? 0 : static_cast<int>(found - upgradableBuildings.begin());
}

float BuildingData::EffectBuilding(BuildingType type, int deltaLv) const {
    const BuildingStats* stats = GetBuildingStats(type);
    if (!stats) return 0;
    // With a default of 5, a delta of 2, a stored level of 3 and deltaLv 1 this is 5 + 2 * 4 = 13.
    // Barrack keeps 13, while TechCenter is cut to 10.
    const float effect = stats->defaultEffect + stats->deltaEffect * static_cast<float>(UpgradeNumber(type) + deltaLv);
    switch (type) {
        case BuildingType::Barrack:
            return std::min(effect, maxBarrackEffect);
        case BuildingType::TechCenter:
            return std::min(effect, maxTechEffect);
        case BuildingType::Survivor:
            return std::min(effect, maxSurvivorEffect);
        default:
            return effect;
    }
}

Number BuildingData::UpgradePrice(CurrencyType currency, BuildingType type) const {
    const BuildingStats* stats = GetBuildingStats(type);
    if (!stats) return {};
    return ConstructionUpgradePrice(currency, stats->defaultUpgradedPrice, UpgradeNumber(type),
                                    stats->upgradedPricePercentage);
}

void BuildingData::Check() const {
    for (const int level : upgradeNumber) RequireInRange("a level", level, 0, maxStoredLevel);
}

}  // namespace gw
