#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <systemd/sd-bus.h>

#include "platform/device/owned.hpp"
#include "platform/device/reminders.hpp"

namespace gw::device {

/// Shows reminders through the desktop's notification service, and does nothing where there is none.
class Notifier {
public:
    Notifier(std::string appName, const std::filesystem::path& icon);
    ~Notifier();
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    /// Takes the place of the one before, so that a long absence leaves no pile.
    void Show(const Reminder& reminder);
    void Withdraw();
    /// The id of the reminder that has been clicked since the last call.
    std::optional<int> TakeClick();

private:
    bool Connect();
    static int OnAction(sd_bus_message* message, void* notifier, sd_bus_error*);

    std::string appName;
    std::string icon;
    Owned<sd_bus, sd_bus_flush_close_unref> bus;
    /// The service's id for the notification on show, or 0.
    std::uint32_t notification = 0;
    int reminderId = 0;
    bool clicked = false;
};

}  // namespace gw::device
