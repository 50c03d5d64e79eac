#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gw::device {

struct Reminder {
    int id = 0;
    std::string title;
    std::string text;
    /// On the device's clock, `Device::Seconds`.
    double dueAt = 0;
};

/// Messages to show as desktop notifications if the game is in the background when they fall due.
class Reminders {
public:
    explicit Reminders(std::function<double()> clock);

    /// Returns the id that a click reports. A reminder whose time has already passed is never shown.
    int Schedule(std::string title, std::string text, double secondsFromNow);
    void Cancel(int id);
    void CancelAll();

    /// Soonest first.
    const std::vector<Reminder>& Pending() const { return pending; }
    /// Removes and returns those whose time has come, for the device to show.
    std::vector<Reminder> TakeDue();

private:
    std::function<double()> clock;
    std::vector<Reminder> pending;
    int lastId = 0;
};

}  // namespace gw::device
