#pragma once

#include <array>

#include "core/time/clock_data.hpp"

namespace gw {

/// What has become of one box of a login calendar.
enum class RewardStatus { notTaken, givenUp, takenOnce, takenTwice };

constexpr int CountOf(RewardStatus) {
    return 4;
}

/// The saved login calendars. A fresh one is a new player's.
struct DailyRewardData {
    std::array<RewardStatus, 7> dailyStatus{};
    std::array<RewardStatus, 4> weeklyStatus{};

    /// At sign-in: clears each calendar whose cycle has turned since the previous sign-in.
    void StartNewCycles(const DayCounters& days) {
        if (days.NumberOfDayInWeek() < days.offlineDay) dailyStatus = {};
        // The weekly calendar's first cycle starts on day 7.
        if (days.totalDay >= 7 && (days.totalDay - 7) % 28 < days.offlineDay) weeklyStatus = {};
    }

    static void Fields(auto& field) {
        field("dailyStatus", &DailyRewardData::dailyStatus);
        field("weeklyStatus", &DailyRewardData::weeklyStatus);
    }
};

}  // namespace gw
