/*
 * Fills the device's reminder queue when the game goes to the background and empties it on return,
 * so each absence starts from a fresh plan. The plan comes from PlanReminders, fed with the
 * player's local time and the time the resources last. A return through a reminder also sets a
 * flag and, at home, raises an event.
 */
#include "backend/reminders/mobile_notification_manager_android.hpp"

#include "backend/reminders/reminder_plan.hpp"
#include "core/language/language_manager.hpp"
#include "core/scenes/load_scene_manager.hpp"
#include "core/time/world_clock_manager.hpp"
#include "economy/resources/resources_data_manager.hpp"
#include "platform/device/device.hpp"
#include "platform/device/time_zone.hpp"
#include "platform/engine/engine.hpp"

namespace gw {
namespace {

std::chrono::seconds LocalTimeOfDay() {
    const auto now = std::chrono::floor<std::chrono::seconds>(WorldClockManager::GetCurrentDateTime());
    // The offset is added before the day is cut off: 18:00 UTC at +7 h is 01:00 local, giving 1 h.
    const auto local = now + device::UtcOffset(now);
    return local - std::chrono::floor<std::chrono::days>(local);
}

bool IsAtHome() {
    return LoadSceneManager::CurrentScene() == SceneName::MainMenu;
}

void ScheduleReminders() {
    // Before the sign-in there is neither a city to speak of nor, at first, a clock.
    if (!WorldClockManager::isInitTime) return;
    const std::chrono::seconds resourcesLast(ResourcesDataManager::MinTimeResource());
    for (const PlannedReminder& reminder : PlanReminders(LocalTimeOfDay(), resourcesLast)) {
        Engine::GetDevice().GetReminders().Schedule(" ", LanguageManager::Translate(reminder.text),
                                                    static_cast<double>(reminder.delay.count()));
    }
}

}  // namespace

void MobileNotificationManagerAndroid::OnPause(bool paused) {
    if (paused) return ScheduleReminders();
    Engine::GetDevice().GetReminders().CancelAll();
    if (Engine::OpeningReminder() == 0) return;
    // Set before the event so that its listeners see it; in other scenes the flag alone carries
    // the click.
    isLoginByNotification = true;
    if (IsAtHome()) OnOpenedAtHome.Raise();
}

}  // namespace gw
