#pragma once

#include <memory>

#include "economy/boosts/techs_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the boost cards. A download or a reset replaces it whole.
class TechDataManager : public Singleton<TechDataManager> {
public:
    std::shared_ptr<TechsData> data;
};

}  // namespace gw
