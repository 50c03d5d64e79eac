/*
 * Keeps reminders sorted by due time as they are scheduled, so that taking the due ones only cuts
 * off the front of the list.
 */
#include "platform/device/reminders.hpp"

namespace gw::device {

Reminders::Reminders(std::function<double()> clock) : clock(std::move(clock)) {}

int Reminders::Schedule(std::string title, std::string text, double secondsFromNow) {
    ++lastId;
    // A negative delay still uses up an id, which Cancel then simply does not find.
    if (secondsFromNow >= 0) {
        const double dueAt = clock() + secondsFromNow;
        // Behind those of the same time, which therefore keep their order.
        pending.insert(std::ranges::upper_bound(pending, dueAt, {}, &Reminder::dueAt),
                       {lastId, std::move(title), std::move(text), dueAt});
    }
    return lastId;
}

void Reminders::Cancel(int id) {
    std::erase_if(pending, [id](const Reminder& reminder) { return reminder.id == id; });
}

void Reminders::CancelAll() {
    pending.clear();
}

std::vector<Reminder> Reminders::TakeDue() {
    const auto firstLater = std::ranges::upper_bound(pending, clock(), {}, &Reminder::dueAt);
    std::vector<Reminder> due(pending.begin(), firstLater);
    pending.erase(pending.begin(), firstLater);
    return due;
}

}  // namespace gw::device
