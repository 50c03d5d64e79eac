/*
 * Runs each count as a task that reports, waits a second and steps. Starting or stopping raises
 * the run number, and a count ends after its wait once the number it began with is out of date.
 */
#include "core/time/clock_manager.hpp"

#include "core/app/game_controller.hpp"

namespace gw {

ClockManager::ClockManager(Component* tickHost, bool isDestroyOnLoad) : tickHost(tickHost) {
    if (!isDestroyOnLoad) GameController::OnResetLocalGame.Subscribe(this, &ClockManager::StopClock);
}

void ClockManager::StartClockDown(int time, Clock clock, OnTime actionOnTime, Action onDone) {
    StopClock();
    currentTime = time;
    if (tickHost) tickHost->StartTask(Count(this, -1, clock, std::move(actionOnTime), std::move(onDone)));
}

void ClockManager::StartClockUp(Clock clock, OnTime actionOnTime) {
    StopClock();
    currentTime = 0;
    if (tickHost) tickHost->StartTask(Count(this, 1, clock, std::move(actionOnTime), {}));
}

Task ClockManager::Count(Handle<ClockManager> self, int step, Clock clock, OnTime actionOnTime, Action onDone) {
    const auto isCurrent = [self, run = self->run] { return self && self->run == run; };
    for (;;) {
        if (actionOnTime) actionOnTime(self->currentTime);
        // The report may have destroyed this clock, hence the test of `self`. A start at 2 reports
        // 2, 1 and 0 and then calls `onDone`; an upward count never ends here.
        if (self && step < 0 && self->currentTime <= 0) co_return Call(onDone);
        while (isCurrent() && self->pauseClock) co_await NextFrame();
        co_await Seconds(1, clock);
        if (!isCurrent()) co_return;
        self->currentTime += step;
    }
}

}  // namespace gw
