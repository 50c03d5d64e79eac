/*
 * Turns a kind of mission, a difficulty level and a number of factories into the amount that the
 * player has to reach.
 */
#include "missions/daily/daily_mission_data.hpp"

#include <array>

namespace gw {

int GetMilestone(DailyMissionName mission, int level, int numberFactory) {
    using enum DailyMissionName;
    switch (mission) {
        case upgradeLevel:
            // Throws for a level outside 0 to 2.
            return std::array{10, 50, 100}.at(level);
        case spinFree:
        case spinByDiamond:
            return 2 * level + 2;
        case farmDiamond:
            // Level 1 with 3 factories gives (2 + 2) * 3 = 12.
            return (2 * level + 2) * numberFactory;
        case earnFreeSpin:
            return 3;
        default:
            return level + 1;
    }
}

}  // namespace gw
