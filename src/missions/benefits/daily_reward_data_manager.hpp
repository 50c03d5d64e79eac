#pragma once

#include <memory>

#include "missions/benefits/daily_reward_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the login rewards. A download or a reset replaces it whole.
class DailyRewardDataManager : public Singleton<DailyRewardDataManager> {
public:
    std::shared_ptr<DailyRewardData> data;
};

}  // namespace gw
