#pragma once

#include "economy/buildings/building_data.hpp"
#include "economy/resources/resource_stats.hpp"

namespace gw {

/// Names one construction: a kind of resource house, or a building.
struct ConstructionType {
    bool isResHouse = false;
    ResourceHouseType houseType = ResourceHouseType::House;
    BuildingType buildingType = BuildingType::Barrack;

    static constexpr ConstructionType Of(ResourceHouseType type) { return {.isResHouse = true, .houseType = type}; }
    static constexpr ConstructionType Of(BuildingType type) { return {.buildingType = type}; }

    bool operator==(const ConstructionType&) const = default;
};

}  // namespace gw
