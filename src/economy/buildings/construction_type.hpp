#pragma once

#include <string>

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

    bool HasLevels() const { return isResHouse || GetBuildingStats(buildingType); }
    /// Its picture on the map, and its square one for lists and dialogs.
    std::string PictureName() const { return "city/" + PictureKey(); }
    std::string IconName() const { return "city_icons/" + PictureKey(); }

    bool operator==(const ConstructionType&) const = default;

private:
    std::string PictureKey() const {
        if (isResHouse) return "house/" + std::to_string(IndexOf(houseType));
        return "building/" + std::to_string(IndexOf(buildingType));
    }
};

constexpr std::string_view NameOf(ConstructionType type) {
    return type.isResHouse ? NameOf(type.houseType) : NameOf(type.buildingType);
}

}  // namespace gw
