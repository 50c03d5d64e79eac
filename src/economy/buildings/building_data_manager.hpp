#pragma once

#include <memory>

#include "economy/buildings/building_data.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the city buildings. A download or a reset replaces it whole.
class BuildingDataManager : public Singleton<BuildingDataManager> {
public:
    /// A building has gained a level, and its new effect is published.
    static inline Event<BuildingType> AfterUpgradeBuilding;

    std::shared_ptr<BuildingData> data;

    static void UpgradeBuilding(BuildingType type);
    /// Publishes a building's effect at its present level, whether or not it stands.
    static void UpdateEffectBuilding(BuildingType type);
};

}  // namespace gw
