#pragma once

#include <memory>

#include "economy/resources/resources_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the resource houses. A download or a reset replaces it whole.
class ResourcesDataManager : public Singleton<ResourcesDataManager> {
public:
    /// How many times faster energy returns; above 1 while the hospital has blood.
    static inline float currentEffectCoeffBlood = 1;

    std::shared_ptr<ResourcesData> data;
};

}  // namespace gw
