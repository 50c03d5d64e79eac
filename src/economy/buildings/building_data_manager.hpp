#pragma once

#include <memory>

#include "economy/buildings/building_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the city buildings. A download or a reset replaces it whole.
class BuildingDataManager : public Singleton<BuildingDataManager> {
public:
    std::shared_ptr<BuildingData> data;
};

}  // namespace gw
