#pragma once

#include <chrono>

#include <nlohmann/json_fwd.hpp>

#include "core/time/date.hpp"

namespace gw {

enum class EventState { InEvent, NotYetEvent, NonActive };

/// The window of one timed event.
struct OnlEventsStats {
    Date startTime;
    Date endTime;  ///< Inclusive.
    bool isActive = false;

    /// The window of an event held on `weekday`, which is announced the day before.
    static OnlEventsStats Weekly(std::chrono::weekday weekday, const Date& today);

    EventState CheckEventState(DateTime now) const;

    static void Fields(auto& field) {
        field("startTime", &OnlEventsStats::startTime);
        field("endTime", &OnlEventsStats::endTime);
        field("isActive", &OnlEventsStats::isActive);
    }
};

/// The four windows that the operator sets.
struct EventWindows {
    OnlEventsStats xDiamondEvent;
    OnlEventsStats noelPotionEvent;
    OnlEventsStats salePotionEvent;
    OnlEventsStats noelWheelEvent;
};

/// Reads the database's "Events". A missing or malformed window is logged and stays switched off.
EventWindows ReadEventWindows(const nlohmann::json& node);

}  // namespace gw
