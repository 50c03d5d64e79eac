#pragma once

#include <memory>

#include "missions/daily/daily_mission_data.hpp"
#include "missions/main/main_mission_data.hpp"
#include "missions/records/records_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the missions and the lifetime records. A download or a reset replaces it whole.
class MissionDataManager : public Singleton<MissionDataManager> {
public:
    std::shared_ptr<DailyMissionData> dailyData;
    std::shared_ptr<MainMissionData> mainData;
    std::shared_ptr<RecordsData> recordData;
};

}  // namespace gw
