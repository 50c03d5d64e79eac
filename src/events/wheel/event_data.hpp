#pragma once

#include <array>

#include "core/data/record.hpp"
#include "core/time/regeneration.hpp"

namespace gw {

/// The saved state of the snowflake wheel. A fresh one is a new player's.
struct NoelWheelData {
    static constexpr int timeCooldownSnow = 180;  ///< Seconds per snowflake.
    static constexpr int snowFlakePointsMax = 15;

    int totalPoint = 0;  ///< Stored only.
    int currentPoint = 0;
    std::array<bool, 5> rewardState{};  ///< The milestones claimed in this cycle of the bar.
    int snowFlakesPoint = snowFlakePointsMax;
    int spinTime = 0;  ///< Seconds to the next snowflake.

    bool IsFull() const { return snowFlakesPoint >= snowFlakePointsMax; }

    /// Adds the snowflakes that came back during time away.
    void CatchUp(int offlineSecond) {
        snowFlakesPoint += Regenerate(spinTime, timeCooldownSnow, snowFlakePointsMax - snowFlakesPoint, offlineSecond);
    }

    static void Fields(auto& field) {
        field("totalPoint", &NoelWheelData::totalPoint);
        field("currentPoint", &NoelWheelData::currentPoint);
        field("rewardState", &NoelWheelData::rewardState);
        field("snowFlakesPoint", &NoelWheelData::snowFlakesPoint);
        field("spinTime", &NoelWheelData::spinTime);
    }
    void Check() const {
        RequireInRange("snowFlakesPoint", snowFlakesPoint, 0, snowFlakePointsMax);
        RequireCount("totalPoint", totalPoint);
        RequireCount("currentPoint", currentPoint);
        RequireCount("spinTime", spinTime);
    }
};

/// The player's saved progress in timed events.
struct EventData {
    NoelWheelData noelWheelData;

    static void Fields(auto& field) { field("noelWheelData", &EventData::noelWheelData); }
};

}  // namespace gw
