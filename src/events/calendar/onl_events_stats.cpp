/*
 * Builds event windows, either from published records or from a weekday, and tells which state a
 * window is in at a given moment.
 */
#include "events/calendar/onl_events_stats.hpp"

#include <string_view>

#include <fmt/format.h>

#include "core/data/record_json.hpp"
#include "core/toolbox/debug_manager.hpp"

namespace gw {
namespace {

OnlEventsStats ReadWindow(const JsonReader& events, std::string_view group, std::string_view name) {
    try {
        // Caught per window, so a bad record costs that event alone. The empty window returned has
        // isActive false, which CheckEventState reads as NonActive.
        return ReadRecord<OnlEventsStats>(events[group][name]);
    } catch (const DataError& error) {
        DebugManager::LogError(fmt::format("event skipped: {}", error.what()));
        return {};
    }
}

}  // namespace

OnlEventsStats OnlEventsStats::Weekly(std::chrono::weekday weekday, const Date& today) {
    const Date start = today.GetDateInWeek(weekday);
    // Weekday subtraction wraps to between 0 and 6 days. For a Friday event, Thursday gives 1 and
    // Friday 0, so both are active, while Saturday gives 6 and is not.
    return {.startTime = start,
            .endTime = {start.year, start.month, start.day, 23, 59, 59},
            .isActive = weekday - today.DayOfWeek() <= std::chrono::days(1)};
}

EventState OnlEventsStats::CheckEventState(DateTime now) const {
    // The switch comes before the dates, so a window that is off is never announced as coming.
    if (!isActive) return EventState::NonActive;
    if (now < Date::ConvertToDateTime(startTime)) return EventState::NotYetEvent;
    return now <= Date::ConvertToDateTime(endTime) ? EventState::InEvent : EventState::NonActive;
}

EventWindows ReadEventWindows(const nlohmann::json& node) {
    const JsonReader events(node);
    return {.xDiamondEvent = ReadWindow(events, "Diamond events", "Multiple all packs"),
            .noelPotionEvent = ReadWindow(events, "Potion events", "Noel events"),
            .salePotionEvent = ReadWindow(events, "Potion events", "Sale events"),
            .noelWheelEvent = ReadWindow(events, "Game events", "XmasWheel")};
}

}  // namespace gw
