#pragma once

#include "core/time/date.hpp"

namespace gw {

/// Where a sign-in falls in the account's own calendar of 7-day weeks and 28-day months, all counted from 0.
struct DayCounters {
    int totalDay = 0;    ///< Calendar days since the account's first day.
    int offlineDay = 0;  ///< Calendar days since the previous sign-in.

    int NumberOfDayInWeek() const { return totalDay % 7; }
    int NumberOfDayInMonth() const { return totalDay % 28; }
    int TotalWeek() const { return totalDay / 7; }
    int NumberOfWeekInMonth() const { return TotalWeek() % 4; }
    int TotalMonth() const { return totalDay / 28; }
};

/// The saved dates from which days and time away are counted.
struct ClockData {
    Date firstTimeOfLastDay;   ///< The latest sign-in.
    Date firstTimeOfFirstDay;  ///< The account's first day.
    Date lastTimeAtFactories;  ///< The last moment in the home scene.
    Date lastTimeOfLastDay;    ///< The last save.

    void SetupDefault(const Date& now) { *this = {now, now, now, now}; }

    /// The counters of a sign-in at `now`. Ask before stamping `firstTimeOfLastDay`.
    DayCounters CountDays(const Date& now) const {
        return {GetDifferentDayBw2Date(firstTimeOfFirstDay, now), GetDifferentDayBw2Date(firstTimeOfLastDay, now)};
    }

    /// Seconds since the last save, never negative.
    int OfflineSecond(const Date& now) const { return GetSecondBwToDate(lastTimeOfLastDay, now); }

    static void Fields(auto& field) {
        field("firstTimeOfLastDay", &ClockData::firstTimeOfLastDay);
        field("firstTimeOfFirstDay", &ClockData::firstTimeOfFirstDay);
        field("lastTimeAtFactories", &ClockData::lastTimeAtFactories);
        field("lastTimeOfLastDay", &ClockData::lastTimeOfLastDay);
    }
};

}  // namespace gw
