#pragma once

#include <array>
#include <string_view>

#include "core/number/currency.hpp"

namespace gw {

enum class BuildingType { Barrack, TechCenter, Honorable, Survivor, Benefit, Gift, MainBuilding, Event };

/// The name used in analytics.
constexpr std::string_view NameOf(BuildingType type) {
    constexpr std::array names{"Barrack", "TechCenter", "Honorable",    "Survivor",
                               "Benefit", "Gift",       "MainBuilding", "Event"};
    return names[static_cast<std::size_t>(type)];
}

/// The buildings that have levels and effects, in the order of their stored levels.
inline constexpr std::array upgradableBuildings{BuildingType::Barrack,  BuildingType::TechCenter,
                                                BuildingType::Survivor, BuildingType::Benefit,
                                                BuildingType::Gift,     BuildingType::MainBuilding};

/// The tuning of one building.
struct BuildingStats {
    float defaultEffect = 0;
    float deltaEffect = 0;  ///< Gained per level.
    int defaultUpgradedPrice = 0;
    int upgradedPricePercentage = 0;

    static void Fields(auto& field) {
        field("defaultEffect", &BuildingStats::defaultEffect);
        field("deltaEffect", &BuildingStats::deltaEffect);
        field("defaultUpgradedPrice", &BuildingStats::defaultUpgradedPrice);
        field("upgradedPricePercentage", &BuildingStats::upgradedPricePercentage);
    }
};

/// The game data's tuning of a building; null for one without levels.
const BuildingStats* GetBuildingStats(BuildingType type);

/// Where a building's level is stored. The buildings without levels read slot 0.
int GetIndexUpgradeBuilding(BuildingType type);

/// The saved city buildings. A fresh one is a new player's.
struct BuildingData {
    std::array<int, upgradableBuildings.size()> upgradeNumber{};
    std::array<bool, 7> isBuilt{};  ///< By BuildingType, without Event.

    int UpgradeNumber(BuildingType type) const { return upgradeNumber[GetIndexUpgradeBuilding(type)]; }
    /// Raises the stored level, and tells nobody.
    void UpgradeBuilding(BuildingType type) { ++upgradeNumber[GetIndexUpgradeBuilding(type)]; }
    /// The capped effect `deltaLv` levels ahead, whether or not the building stands.
    float EffectBuilding(BuildingType type, int deltaLv = 0) const;
    Number UpgradePrice(CurrencyType currency, BuildingType type) const;

    static void Fields(auto& field) {
        field("upgradeNumber", &BuildingData::upgradeNumber);
        field("isBuilt", &BuildingData::isBuilt);
    }
    void Check() const;
};

}  // namespace gw
