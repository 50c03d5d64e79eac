#pragma once

#include <memory>

#include "core/time/clock_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// The game's only clock: the server's time, carried forward on the device's monotonic clock.
class WorldClockManager : public Singleton<WorldClockManager> {
public:
    /// At each sign-in, once the day counters are set.
    static inline Event<> AfterInitDateFirstTime;
    /// On each arrival at home, with the seconds since the player left it.
    static inline Event<int> InitTimeMainMenu;

    /// Set at sign-in, and not again while the game runs.
    static inline DayCounters days;
    /// From the last save to the latest sign-in or return from the background.
    static inline int offlineSecond = 0;
    /// The latest time fetched.
    static inline Date startOnlineTime;
    /// False from the start, and from a reset, until the next sign-in.
    static inline bool isInitTime = false;

    std::shared_ptr<ClockData> data;

    /// Fetches the server's time. If that fails, the previous time stays in force.
    static void InitStartTime(Action onDone, Action onFail = {});
    static DateTime GetCurrentDateTime();
    static Date GetCurrentTime() { return Date::ConvertToDate(GetCurrentDateTime()); }
    /// Midnight at the start of a weekday, in the week of the latest time fetched.
    static Date GetDateInWeek(std::chrono::weekday weekday) { return startOnlineTime.GetDateInWeek(weekday); }

    /// Counts the days of a sign-in, once the player's record is in place.
    static void SetupTimeData();
    static void SetupBackToGame(const Date& leftAt);

protected:
    void OnCreate() override;

private:
    void OnBeforeSaveData();
    void OnOutGoldMine();
    void ReportArrival();

    /// The device's clock when `startOnlineTime` arrived.
    static inline double startOfflineTime = 0;
};

}  // namespace gw
