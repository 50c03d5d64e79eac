#pragma once

#include <memory>

#include "economy/gold_mine/gold_mine_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the gold mine. A download or a reset replaces it whole.
class GoldFactoryDataManager : public Singleton<GoldFactoryDataManager> {
public:
    std::shared_ptr<GoldMineData> data;
};

}  // namespace gw
