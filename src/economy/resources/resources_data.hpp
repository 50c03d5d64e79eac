#pragma once

#include <array>
#include <memory>
#include <span>

#include "economy/resources/resource_stats.hpp"

namespace gw {

/// In the order of the saved record.
inline constexpr std::array allHouseTypes{ResourceHouseType::House,    ResourceHouseType::Turbine,
                                          ResourceHouseType::Garage,   ResourceHouseType::Hospital,
                                          ResourceHouseType::Security, ResourceHouseType::Barrier};

/// One saved resource house, and its values by the game data. `deltaLv` asks for a value that many levels ahead.
struct ResourceHouseData {
    ResourceType resourceType = ResourceType::food;
    int upgradeNumber = 0;
    Number currentValue;  ///< The stock.

    Number CalculateResourceCapacity(int deltaLv = 0) const;
    float EffectCoeff(int deltaLv = 0) const;
    /// Seconds that a full house lasts, and that the stock lasts.
    int MaxTimeHouse(int numberFactory) const;
    int CurrentTimeHouse(int numberFactory) const;

    static void Fields(auto& field) {
        field("resourceType", &ResourceHouseData::resourceType);
        field("upgradeNumber", &ResourceHouseData::upgradeNumber);
        field("currentValue", &ResourceHouseData::currentValue);
    }
    void Check() const { RequireInRange("upgradeNumber", upgradeNumber, 0, maxStoredLevel); }
};

/// The eleven saved resource houses. A fresh one is a new player's.
struct ResourcesData {
    using House = std::shared_ptr<ResourceHouseData>;

    static House EmptyHouse(ResourceType type = ResourceType::iron);

    House normalHouse = EmptyHouse(ResourceType::food);
    House turbine = EmptyHouse(ResourceType::electric);
    House garage = EmptyHouse(ResourceType::oil);
    House hospital = EmptyHouse(ResourceType::blood);
    std::array<House, 3> securities{EmptyHouse(), EmptyHouse(), EmptyHouse()};
    std::array<House, 4> barriers{EmptyHouse(), EmptyHouse(), EmptyHouse(), EmptyHouse()};

    /// The houses of a kind. They share one level, and each has its own stock.
    std::span<const House> Houses(ResourceHouseType type) const;
    int UpgradeNumber(ResourceHouseType type) const { return Houses(type).front()->upgradeNumber; }
    /// Raises the stored level, and tells nobody.
    void UpgradeResHouse(ResourceHouseType type);
    Number UpgradeHousePrice(CurrencyType currency, ResourceHouseType type) const;

    /// Drains every house for time spent away from home.
    void DecreaseResourceOfflineTime(int seconds, int numberFactory);
    /// The iron that can heal the wall.
    int TotalIron() const;
    /// Takes iron from the barriers, then from the towers, as far as it goes.
    void SubtractIron(int amount);

    static void Fields(auto& field) {
        field("normalHouse", &ResourcesData::normalHouse);
        field("turbine", &ResourcesData::turbine);
        field("garage", &ResourcesData::garage);
        field("hospital", &ResourcesData::hospital);
        field("securities", &ResourcesData::securities);
        field("barriers", &ResourcesData::barriers);
    }
    void Check() const;
};

}  // namespace gw
