/*
 * Keeps the snowflake stock and the countdown that refills it. CatchUp adds what came back while
 * away and resumes the clock; after that, each finished countdown adds one snowflake and starts
 * the next.
 */
#include "events/wheel/event_data_manager.hpp"

#include <algorithm>

#include "core/time/world_clock_manager.hpp"

namespace gw {

void EventDataManager::OnCreate() {
    WorldClockManager::AfterInitDateFirstTime.Subscribe(this, &EventDataManager::CatchUp);
}

void EventDataManager::CatchUp() {
    Wheel().CatchUp(WorldClockManager::offlineSecond);
    CooldownSnowFlakes(Wheel().spinTime);
}

void EventDataManager::ChangeSnowFlakes(int delta) {
    NoelWheelData& wheel = Wheel();
    const bool wasFull = wheel.IsFull();
    wheel.snowFlakesPoint = std::clamp(wheel.snowFlakesPoint + delta, 0, NoelWheelData::snowFlakePointsMax);
    // Only a change to or from a full stock touches the clock. Going from 15 to 10 starts 180
    // seconds, while 10 to 5 leaves the running countdown as it is.
    if (wheel.IsFull() != wasFull) Instance->CooldownSnowFlakes(NoelWheelData::timeCooldownSnow);
    OnChangeSnowFlakePoints.Raise();
}

void EventDataManager::CooldownSnowFlakes(int seconds) {
    if (Wheel().IsFull()) return noelWheelClock.StopClock();
    // Holds the record the countdown began with, so a replaced record is not overwritten by the
    // old clock.
    const auto tick = [record = data](int secondsLeft) {
        record->noelWheelData.spinTime = secondsLeft;
        OnNoelWheelTimeChange.Raise(secondsLeft);
    };
    noelWheelClock.StartClockDown(seconds, Clock::Real, tick, [this] {
        ChangeSnowFlakes(1);
        CooldownSnowFlakes(NoelWheelData::timeCooldownSnow);
    });
}

}  // namespace gw
