#pragma once

#include <functional>

#include "platform/engine/scene/component.hpp"

namespace gw {

/// A one-second ticker that runs as a task of its host. Keep it as a member: `ClockManager clock{this};`
class ClockManager : public Tracked {
public:
    using OnTime = std::function<void(int)>;

    /// Looked at only between seconds: the one under way still ends with its tick.
    bool pauseClock = false;

    /// A long-lived manager passes false, and its ticker then stops when the local game is reset.
    explicit ClockManager(Component* tickHost, bool isDestroyOnLoad = true);

    /// Reports `time` at once and then each second less; `onDone` follows the report of 0. Replaces any running count.
    void StartClockDown(int time, Clock clock, OnTime actionOnTime, Action onDone = {});
    /// Reports 0 at once and then each second more. Replaces any running count.
    void StartClockUp(Clock clock, OnTime actionOnTime);
    void StopClock() { ++run; }
    int CurrentTime() const { return currentTime; }

private:
    static Task Count(Handle<ClockManager> self, int step, Clock clock, OnTime actionOnTime, Action onDone);

    Handle<Component> tickHost;
    int currentTime = 0;
    /// Tells a count that it has been stopped or replaced, even from its own first report.
    unsigned run = 0;
};

}  // namespace gw
