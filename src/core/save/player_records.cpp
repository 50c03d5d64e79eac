/*
 * Puts fresh default records in place, leaving earlier copies on the old ones, then sets the dates
 * and a random daily mission.
 */
#include "core/save/player_records.hpp"

#include "platform/engine/random.hpp"

namespace gw {

void PlayerRecords::SetupDefault(const Date& now) {
    *this = {};
    clockData->SetupDefault(now);
    dailyMissionData->currentDailyMissionType = static_cast<DailyMissionName>(Random::Range(0, dailyMissionCount));
}

}  // namespace gw
