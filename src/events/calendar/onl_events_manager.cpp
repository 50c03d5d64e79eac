/*
 * Works out whether each event is coming, running or over, and counts down to its next change.
 * InitWindows fills the windows, Evaluate turns a window into a state and RunCountdown starts the
 * clock. When that ends, EndCountdown moves the state on, and starts a second countdown if the
 * event has just begun. InitMinTimeEvent picks the soonest event again after each change.
 */
#include "events/calendar/onl_events_manager.hpp"

#include <algorithm>

#include "backend/cloud/pull_source_manager.hpp"
#include "core/app/game_controller.hpp"
#include "core/time/world_clock_manager.hpp"
#include "ui/home/main_menu_control.hpp"

namespace gw {

void OnlEventsManager::OnCreate() {
    WorldClockManager::AfterInitDateFirstTime.Subscribe(this, &OnlEventsManager::InitWindows);
    MainMenuControl::OnInitScene.Subscribe(this, [this] {
        if (MainMenuControl::IsFirstVisit()) InitAllEvents();
    });
}

int OnlEventsManager::NumberEventActive() {
    return static_cast<int>(std::ranges::count_if(Instance->AllEvents(), &OnlEvent::IsActive));
}

std::array<OnlEventsManager::OnlEvent*, 6> OnlEventsManager::AllEvents() {
    return {&xDiamondEvent, &noelPotionEvent, &salePotionEvent, &noelWheelEvent, &dailyMissionEvent, &slotMachineEvent};
}

void OnlEventsManager::InitWindows() {
    const EventWindows& published = PullSourceManager::eventWindows;
    xDiamondEvent.eventStats = published.xDiamondEvent;
    noelPotionEvent.eventStats = published.noelPotionEvent;
    salePotionEvent.eventStats = published.salePotionEvent;
    noelWheelEvent.eventStats = published.noelWheelEvent;
    // The two weekly windows are computed from the sign-in date, while the other four are copied
    // from the published ones.
    dailyMissionEvent.eventStats = OnlEventsStats::Weekly(std::chrono::Friday, WorldClockManager::startOnlineTime);
    slotMachineEvent.eventStats = OnlEventsStats::Weekly(std::chrono::Wednesday, WorldClockManager::startOnlineTime);

    // A later sign-in leaves the running countdowns, and the states that they lead to, alone.
    if (GameController::timesAtMainMenuScene > 0) return;
    for (OnlEvent* event : AllEvents()) Evaluate(*event);
}

void OnlEventsManager::InitAllEvents() {
    // The countdowns' first ticks come before the pick, so the home countdown shows the count after the next tick.
    for (OnlEvent* event : AllEvents()) {
        Evaluate(*event);
        if (event->IsActive()) RunCountdown(*event);
    }
    InitMinTimeEvent();
    OnInitEventDone.Raise();
}

void OnlEventsManager::Evaluate(OnlEvent& event) {
    // An old countdown must not end after this, as EndCountdown would move the freshly computed
    // state on by one step.
    event.clock.StopClock();
    event.eventState = event.eventStats.CheckEventState(WorldClockManager::GetCurrentDateTime());
    if (event.IsActive()) event.currentTimeEvent = SecondsLeft(event);
}

int OnlEventsManager::SecondsLeft(const OnlEvent& event) {
    // The state selects the target date, so eventState must be set before this is called.
    const Date& until = event.IsInEvent() ? event.eventStats.endTime : event.eventStats.startTime;
    return WholeSecondsBetween(WorldClockManager::GetCurrentDateTime(), Date::ConvertToDateTime(until));
}

void OnlEventsManager::RunCountdown(OnlEvent& event) {
    const auto tick = [this, &event](int seconds) {
        event.currentTimeEvent = seconds;
        if (&event == currentMinTimeEvent) OnMinTimeEventRun.Raise(seconds);
        event.OnTimeEventChange.Raise(seconds);
    };
    event.clock.StartClockDown(SecondsLeft(event), Clock::Real, tick, [this, &event] { EndCountdown(event); });
}

void OnlEventsManager::EndCountdown(OnlEvent& event) {
    // A coming event becomes a running one, and a running one is over.
    event.eventState = event.IsInEvent() ? EventState::NonActive : EventState::InEvent;
    // Set the time to the end before the pick below, which would otherwise compare the finished
    // countdown's value.
    if (event.IsInEvent()) event.currentTimeEvent = SecondsLeft(event);
    InitMinTimeEvent();
    event.OnTimeEventDone.Raise();
    // Restarted last, so that subscribers learn of the new state before the new countdown ticks.
    if (event.IsInEvent()) RunCountdown(event);
}

void OnlEventsManager::InitMinTimeEvent() {
    currentMinTimeEvent = nullptr;
    for (const OnlEvent* event : AllEvents()) {
        // The strict comparison keeps the earlier event on a tie: with two at 300 seconds, the
        // first in AllEvents() stays. An event that is over keeps its old count, so it must also
        // pass IsActive().
        const bool isSooner = !currentMinTimeEvent || event->currentTimeEvent < currentMinTimeEvent->currentTimeEvent;
        if (event->IsActive() && isSooner) currentMinTimeEvent = event;
    }
    if (!currentMinTimeEvent) OnHasNoEvent.Raise();
}

}  // namespace gw
