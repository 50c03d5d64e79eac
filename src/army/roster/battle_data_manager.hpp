#pragma once

#include <memory>

#include "army/roster/battle_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the army. A download or a reset replaces it whole.
class BattleDataManager : public Singleton<BattleDataManager> {
public:
    std::shared_ptr<BattleData> data;
};

}  // namespace gw
