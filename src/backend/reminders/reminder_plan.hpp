#pragma once

#include <chrono>
#include <vector>

#include "core/language/text_data.hpp"

namespace gw {

struct PlannedReminder {
    std::chrono::seconds delay;
    TextData text;
};

/// The reminders for a player who leaves at `timeOfDay` by their own clock, and whose first resource house runs empty
/// after `resourcesLast`. None is in the past.
std::vector<PlannedReminder> PlanReminders(std::chrono::seconds timeOfDay, std::chrono::seconds resourcesLast);

}  // namespace gw
