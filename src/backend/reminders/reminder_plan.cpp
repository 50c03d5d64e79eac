#include "backend/reminders/reminder_plan.hpp"

#include "platform/engine/random.hpp"

namespace gw {
namespace {

using namespace std::chrono_literals;

constexpr int eveningCount = 7;
constexpr auto eveningTime = 20h + 30min;
constexpr int shortCount = 10;
constexpr auto shortInterval = 45min;
/// A house that is this near to empty is in plain sight when the player leaves.
constexpr auto resourceThreshold = 30s;
constexpr auto resourceGrace = 5min;

TextData ComeBackText() {
    return {"notification", "noti 0"};
}

/// One in four tells of one to four hordes at the wall.
TextData DrawShortText() {
    if (Random::Range(0, 4) != 3) return ComeBackText();
    return {"notification", "noti 3", {std::to_string(Random::Range(1, 5))}};
}

}  // namespace

std::vector<PlannedReminder> PlanReminders(std::chrono::seconds timeOfDay, std::chrono::seconds resourcesLast) {
    std::vector<PlannedReminder> plan;
    for (int day = 0; day < eveningCount; ++day) {
        const std::chrono::seconds delay = std::chrono::days(day) + eveningTime - timeOfDay;
        if (delay > 0s) plan.push_back({delay, ComeBackText()});
    }
    for (int i = 1; i <= shortCount; ++i) plan.push_back({shortInterval * i, DrawShortText()});
    if (resourcesLast > resourceThreshold)
        plan.push_back({resourcesLast + resourceGrace, {"notification", "resou noti"}});
    return plan;
}

}  // namespace gw
