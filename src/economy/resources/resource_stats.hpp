#pragma once

#include <array>
#include <string_view>

#include "core/number/currency.hpp"

namespace gw {

enum class ResourceType { food, electric, oil, blood, iron };
enum class ResourceHouseType { House, Turbine, Garage, Hospital, Security, Barrier };

/// The name used in analytics.
constexpr std::string_view NameOf(ResourceHouseType type) {
    constexpr std::array names{"House", "Turbine", "Garage", "Hospital", "Security", "Barrier"};
    return names[static_cast<std::size_t>(type)];
}

constexpr int CountOf(ResourceType) {
    return 5;
}

/// What a kind of house holds.
constexpr ResourceType ResourceOf(ResourceHouseType house) {
    return house == ResourceHouseType::Barrier ? ResourceType::iron : static_cast<ResourceType>(house);
}

/// The tuning that every resource house has.
struct ResourceStatsDefault {
    int defaultResCapacity = 0;
    int upgradedCapaPercentage = 0;
    int deltaResDecrease = 0;    ///< Drain per second; per factory, except for blood.
    int resourcePriceCoeff = 0;  ///< Gold per unit.
    int defaultUpgradedPrice = 0;
    int upgradedPricePercentage = 0;

    static void Fields(auto& field) {
        field("defaultResCapacity", &ResourceStatsDefault::defaultResCapacity);
        field("upgradedCapaPercentage", &ResourceStatsDefault::upgradedCapaPercentage);
        field("deltaResDecrease", &ResourceStatsDefault::deltaResDecrease);
        field("resourcePriceCoeff", &ResourceStatsDefault::resourcePriceCoeff);
        field("defaultUpgradedPrice", &ResourceStatsDefault::defaultUpgradedPrice);
        field("upgradedPricePercentage", &ResourceStatsDefault::upgradedPricePercentage);
    }
    void Check() const {
        Require(defaultResCapacity > 0 && deltaResDecrease > 0, "a house must hold and use its stock");
    }
};

/// The tuning of a house with an effect: percent of factory speed, or for blood the speed factor of energy.
struct ResourceStats : ResourceStatsDefault {
    float defaultEffect = 0;
    float deltaEffect = 0;  ///< Gained per level.

    static void Fields(auto& field) {
        ResourceStatsDefault::Fields(field);
        field("defaultEffect", &ResourceStats::defaultEffect);
        field("deltaEffect", &ResourceStats::deltaEffect);
    }
};

/// The game data's tuning of a resource. Iron has no effect.
ResourceStats GetResStats(ResourceType type);

/// What one house uses up in a time. Negative time uses nothing.
Number ResourceDrain(ResourceType type, int seconds, int numberFactory);

/// The seconds that `amount` lasts, rounded up.
int ResourceSeconds(ResourceType type, const Number& amount, int numberFactory);

/// The price of `amount` in gold.
Number ResourcePrice(const Number& amount, ResourceType type);

}  // namespace gw
