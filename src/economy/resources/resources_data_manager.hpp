#pragma once

#include <memory>

#include "economy/resources/resources_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the resource houses. A download or a reset replaces it whole.
class ResourcesDataManager : public Singleton<ResourcesDataManager> {
public:
    std::shared_ptr<ResourcesData> data;
};

}  // namespace gw
