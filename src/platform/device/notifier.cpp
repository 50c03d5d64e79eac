/*
 * Shows one notification at a time over the user's D-Bus. Show connects on demand and keeps the id
 * that the service returns, which later serves to replace the notification, to close it and to
 * recognise a click on it. Clicks are only noticed while TakeClick processes the bus, so it has to
 * be called regularly.
 */
#include "platform/device/notifier.hpp"

#include <utility>

namespace gw::device {
namespace {

constexpr const char* service = "org.freedesktop.Notifications";
constexpr const char* objectPath = "/org/freedesktop/Notifications";
// Bounds how long an unresponsive service can hold up a call.
constexpr std::uint64_t timeoutMicroseconds = 1'000'000;
constexpr std::int32_t defaultExpiry = -1;

}  // namespace

Notifier::Notifier(std::string appName, const std::filesystem::path& icon)
    : appName(std::move(appName)), icon(std::filesystem::absolute(icon).string()) {}

Notifier::~Notifier() {
    Withdraw();
}

bool Notifier::Connect() {
    if (bus && sd_bus_is_open(bus.get()) > 0) return true;
    sd_bus* opened = nullptr;
    if (sd_bus_open_user(&opened) < 0) return false;
    bus.reset(opened);
    sd_bus_set_method_call_timeout(opened, timeoutMicroseconds);
    // The bus keeps `this` for the callback, so the notifier must stay at one address.
    return sd_bus_match_signal(opened, nullptr, nullptr, objectPath, service, "ActionInvoked", OnAction, this) >= 0;
}

void Notifier::Show(const Reminder& reminder) {
    if (!Connect()) return;
    // Desktops put the title first and largest, where a blank one looks broken.
    const std::string& title = reminder.title.find_first_not_of(' ') == std::string::npos ? appName : reminder.title;
    sd_bus_message* reply = nullptr;
    // An id of 0 asks for a new notification, another replaces that one. The 2 counts the strings
    // of the action array, a key and its label; "default" is the action of clicking the
    // notification itself.
    if (sd_bus_call_method(bus.get(), service, objectPath, service, "Notify", nullptr, &reply, "susssasa{sv}i",
                           appName.c_str(), notification, icon.c_str(), title.c_str(), reminder.text.c_str(),
                           /*actions*/ 2, "default", appName.c_str(), /*hints*/ 0, defaultExpiry) < 0) {
        // The ids stay as they were, so an earlier notification can still be withdrawn.
        return;
    }
    sd_bus_message_read(reply, "u", &notification);
    sd_bus_message_unref(reply);
    reminderId = reminder.id;
}

void Notifier::Withdraw() {
    if (notification == 0) return;
    // Waits for no reply, so the flush below is what sends it off. Zeroing the id makes a second
    // call do nothing.
    sd_bus_call_method_async(bus.get(), nullptr, service, objectPath, service, "CloseNotification", nullptr, nullptr,
                             "u", std::exchange(notification, 0));
    sd_bus_flush(bus.get());
}

std::optional<int> Notifier::TakeClick() {
    // Handles all that has arrived without blocking; a failure ends the loop too.
    while (bus && sd_bus_process(bus.get(), nullptr) > 0) {
    }
    if (!std::exchange(clicked, false)) return std::nullopt;
    return reminderId;
}

int Notifier::OnAction(sd_bus_message* message, void* notifier, sd_bus_error*) {
    auto& self = *static_cast<Notifier*>(notifier);
    std::uint32_t id = 0;
    // The signal also reports clicks on other programs' notifications, so the id decides.
    if (sd_bus_message_read(message, "u", &id) > 0 && id == self.notification) self.clicked = true;
    return 0;
}

}  // namespace gw::device
