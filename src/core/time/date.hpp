#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

/// A moment of server time, which is UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// A moment of server time as it is stored, to the second.
struct Date {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Drops the fraction of a second.
    static Date ConvertToDate(DateTime dateTime);
    static DateTime ConvertToDateTime(const Date& date);
    /// Seconds of `date1` minus `date2`; negative when `date1` is earlier.
    static int SecondBetweenToDate(const Date& date1, const Date& date2);

    /// Whether the calendar has such a moment, within the years 1 to 9999.
    bool IsValid() const;
    std::chrono::weekday DayOfWeek() const;
    /// Midnight at the start of `weekday` in this date's week, which runs from Sunday to Saturday.
    Date GetDateInWeek(std::chrono::weekday weekday) const;
    /// "31/12/2026-23/59/59", for the log.
    std::string DisplayDate() const;

    auto operator<=>(const Date&) const = default;

    static void Fields(auto& field) {
        field("second", &Date::second);
        field("minute", &Date::minute);
        field("hour", &Date::hour);
        field("day", &Date::day);
        field("month", &Date::month);
        field("year", &Date::year);
    }
    void Check() const;
};

/// Reads the time service's answer, such as "12-20-2026/04:50:02". Empty when it names no real moment.
std::optional<Date> GetDateFromServer(std::string_view body);

/// Whole seconds from `start` to `end`, cut toward zero and held to the int range.
int WholeSecondsBetween(DateTime start, DateTime end);

/// How many midnights lie between `start` and `end`; 0 when `start` is later.
int GetDifferentDayBw2Date(const Date& start, const Date& end);

/// Seconds from `start` to `end`; 0 when `start` is later.
int GetSecondBwToDate(const Date& start, const Date& end);

}  // namespace gw
