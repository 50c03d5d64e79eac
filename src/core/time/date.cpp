/*
 * Converts between stored calendar fields and points in time, measures the spans between them and
 * reads the server's text. Arithmetic is done on chrono types, and results are held to the int
 * range on the way back. The conversions do not check their input, so a `Date` from outside has to
 * pass `IsValid` first, as the one read in `GetDateFromServer` does.
 */
#include "core/time/date.hpp"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include <fmt/format.h>

#include "core/data/record.hpp"
#include "platform/engine/math.hpp"

namespace gw {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day CalendarDay(const Date& date) {
    return chrono::year(date.year) / date.month / date.day;
}

bool IsWithin(int value, int low, int high) {
    return value >= low && value <= high;
}

// Blanks around the number are skipped, but nothing else may be left over: " 12 " gives 12, while
// "12x", an empty text and a number too large for an int all fail.
bool ParseWholeNumber(std::string_view text, int& value) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return false;
    const char* last = text.data() + text.find_last_not_of(blanks) + 1;
    const auto [end, error] = std::from_chars(text.data() + first, last, value);
    return error == std::errc() && end == last;
}

/// Fills `values` from the leading pieces of `text`. Values for which there is no piece stay as they are.
bool ParsePieces(std::string_view text, char separator, std::initializer_list<int*> values) {
    for (int* value : values) {
        const std::size_t end = text.find(separator);
        if (!ParseWholeNumber(text.substr(0, end), *value)) return false;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    // Pieces beyond the last value are not looked at: with three values, the 9 in "4:50:02:9" is
    // ignored.
    return true;
}

}  // namespace

Date Date::ConvertToDate(DateTime dateTime) {
    // Rounding down, not toward zero, keeps the time of day from going negative for moments before
    // 1970.
    const auto midnight = chrono::floor<chrono::days>(dateTime);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss time(dateTime - midnight);
    return {.year = static_cast<int>(day.year()),
            .month = static_cast<int>(static_cast<unsigned>(day.month())),
            .day = static_cast<int>(static_cast<unsigned>(day.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count())};
}

DateTime Date::ConvertToDateTime(const Date& date) {
    return chrono::sys_days(CalendarDay(date)) + chrono::hours(date.hour) + chrono::minutes(date.minute) +
           chrono::seconds(date.second);
}

int Date::SecondBetweenToDate(const Date& date1, const Date& date2) {
    // The arguments change places because the helper counts from its first to its second.
    return WholeSecondsBetween(ConvertToDateTime(date2), ConvertToDateTime(date1));
}

bool Date::IsValid() const {
    // The plain range tests come first, since chrono's year, month and day hold less than an int
    // and a large number could turn into a real date. `ok()` then rejects days such as 30
    // February.
    return IsWithin(year, 1, 9999) && IsWithin(month, 1, 12) && IsWithin(day, 1, 31) && CalendarDay(*this).ok() &&
           IsWithin(hour, 0, 23) && IsWithin(minute, 0, 59) && IsWithin(second, 0, 59);
}

chrono::weekday Date::DayOfWeek() const {
    return chrono::sys_days(CalendarDay(*this));
}

Date Date::GetDateInWeek(chrono::weekday weekday) const {
    // The difference of two chrono weekdays is 0 to 6, so this goes back to the Sunday on or
    // before the date. Thursday 31 December 2026 goes back 4 days to the 27th, and asking for
    // Saturday then adds 6, which gives 2 January 2027.
    const chrono::sys_days sunday = chrono::sys_days(CalendarDay(*this)) - (DayOfWeek() - chrono::Sunday);
    return ConvertToDate(sunday + (weekday - chrono::Sunday));
}

std::string Date::DisplayDate() const {
    return fmt::format("{:02}/{:02}/{:04}-{:02}/{:02}/{:02}", day, month, year, hour, minute, second);
}

void Date::Check() const {
    Require(IsValid(), "no such date");
}

std::optional<Date> GetDateFromServer(std::string_view body) {
    const std::size_t slash = body.find('/');
    Date date;
    const bool isRead = slash != std::string_view::npos &&
                        ParsePieces(body.substr(0, slash), '-', {&date.month, &date.day, &date.year}) &&
                        ParsePieces(body.substr(slash + 1), ':', {&date.hour, &date.minute, &date.second});
    return isRead && date.IsValid() ? std::optional(date) : std::nullopt;
}

int WholeSecondsBetween(DateTime start, DateTime end) {
    return SaturateToInt(chrono::duration_cast<chrono::seconds>(end - start).count());
}

int GetDifferentDayBw2Date(const Date& start, const Date& end) {
    // The time of day plays no part: from 23:59 to 00:01 on the next day is 1.
    const chrono::days days = chrono::sys_days(CalendarDay(end)) - chrono::sys_days(CalendarDay(start));
    return std::max(SaturateToInt(days.count()), 0);
}

int GetSecondBwToDate(const Date& start, const Date& end) {
    return std::max(Date::SecondBetweenToDate(end, start), 0);
}

}  // namespace gw
