/*
 * Pins down how server text becomes a date, how distances between dates are measured, and when the
 * login calendars start over. The tests share no state, and the expected values sit on edges such
 * as leap days, midnight and the turn of the year. The calendar test joins two classes: the clock
 * counts the days, and the reward data decides from that count what to clear.
 */
#include "core/time/date.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "core/time/clock_data.hpp"
#include "missions/benefits/daily_reward_data.hpp"

namespace gw {
namespace {

TEST(Date, ReadsOnlyRealMomentsFromTheTimeService) {
    // The order is month, day, year, and the line ending is ignored. The next case shows that an
    // extra part behind the year and a space before the time are tolerated, and that missing
    // seconds count as 0.
    EXPECT_EQ(GetDateFromServer("2-29-2024/23:59:59\r\n"), (Date{2024, 2, 29, 23, 59, 59}));
    EXPECT_EQ(GetDateFromServer("12-20-2026-x/ 04:50"), (Date{2026, 12, 20, 4, 50, 0}));
    // Besides missing parts there are values that look plausible: 2023 has no 29 February, hour 24
    // does not exist, and month 257 would turn into 1 if it were cut to eight bits before the
    // range check.
    for (const char* bad : {"", "12-20-2026", "12--2026/1:2:3", "12-20-2026/", "2-29-2023/0:0:0", "257-1-2026/0:0:0",
                            "1-1-2026/24:0:0", "<html>no</html>"}) {
        EXPECT_EQ(GetDateFromServer(bad), std::nullopt) << bad;
    }
}

TEST(Date, DifferencesCrossYearsAndSaturate) {
    const Date eve{2026, 12, 31, 23, 59, 0};
    const Date newYear{2027, 1, 1, 0, 1, 0};
    // 120,900 ms are two minutes and 0.9 s. The fraction is dropped, which gives 00:01:00 exactly.
    EXPECT_EQ(Date::ConvertToDate(Date::ConvertToDateTime(eve) + std::chrono::milliseconds(120'900)), newYear);
    // This difference is signed, first minus second. GetSecondBwToDate counts from first to second
    // instead, gives 0 when the order is reversed and stops at the largest int.
    EXPECT_EQ(Date::SecondBetweenToDate(eve, newYear), -120);
    EXPECT_EQ(GetSecondBwToDate(newYear, eve), 0);
    EXPECT_EQ(GetSecondBwToDate({}, eve), std::numeric_limits<int>::max());
    // Calendar days are counted, not spans of 24 hours: two minutes across midnight make one day.
    EXPECT_EQ(GetDifferentDayBw2Date(eve, newYear), 1);
    EXPECT_EQ(GetDifferentDayBw2Date(newYear, eve), 0);
    // The week runs from Sunday to Saturday and may reach into another year. The result has its
    // time set to midnight.
    EXPECT_EQ(newYear.GetDateInWeek(std::chrono::Sunday), (Date{2026, 12, 27}));
    EXPECT_EQ(eve.GetDateInWeek(std::chrono::Saturday), (Date{2027, 1, 2}));
}

TEST(Date, LoginCalendarsClearWhenTheirCycleHasTurned) {
    struct Case {
        int previousDay, today;
        bool clearsDaily, clearsWeekly;
    };
    // The daily column follows blocks of seven days: 5 and 9 lie in blocks 0 and 1 and clear it,
    // while 7 and 9 share block 1. The weekly column does not turn with every block, as the step
    // from 13 to 14 shows.
    const Case cases[] = {{3, 3, false, false}, {0, 6, false, false},  {5, 9, true, true},
                          {7, 9, false, false}, {13, 14, true, false}, {28, 29, false, false}};
    for (const Case& c : cases) {
        ClockData clock;
        clock.SetupDefault({2026, 1, 1, 22, 0, 0});
        clock.firstTimeOfLastDay = {2026, 1, 1 + c.previousDay, 23, 0, 0};
        // Both calendars start with a taken reward, so a clearing can be seen as a change to
        // notTaken.
        DailyRewardData calendars{{RewardStatus::takenOnce}, {RewardStatus::takenOnce}};

        calendars.StartNewCycles(clock.CountDays({2026, 1, 1 + c.today, 23, 30, 0}));

        EXPECT_EQ(calendars.dailyStatus[0] == RewardStatus::notTaken, c.clearsDaily) << c.today;
        EXPECT_EQ(calendars.weeklyStatus[0] == RewardStatus::notTaken, c.clearsWeekly) << c.today;
    }
}

}  // namespace
}  // namespace gw
