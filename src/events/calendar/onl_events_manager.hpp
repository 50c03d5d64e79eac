#pragma once

#include <array>

#include "core/time/clock_manager.hpp"
#include "events/calendar/onl_events_stats.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// The calendar of timed events. It changes nothing itself: each feature reads the state of its event.
///
/// States hold from sign-in, so before any part of the home scene exists. They are worked out again, and the countdowns
/// start, when the first home visit becomes the player's.
class OnlEventsManager : public Singleton<OnlEventsManager> {
public:
    /// One event. It lasts for the whole run, so subscribe to it once, in `OnCreate`.
    class OnlEvent {
    public:
        /// Every second, with `currentTimeEvent`.
        Event<int> OnTimeEventChange;
        /// A countdown has ended, and `eventState` is new.
        Event<> OnTimeEventDone;

        OnlEventsStats eventStats;
        EventState eventState = EventState::NonActive;
        /// Seconds to the start while it is coming, and to the end while it runs.
        int currentTimeEvent = 0;

        explicit OnlEvent(Component* host) : clock(host, false) {}

        bool IsInEvent() const { return eventState == EventState::InEvent; }
        /// Running or coming.
        bool IsActive() const { return eventState != EventState::NonActive; }

    private:
        friend class OnlEventsManager;

        ClockManager clock;
    };

    /// The countdowns have started, and any state may have changed. On the first home visit only.
    static inline Event<> OnInitEventDone;
    /// Every second, with the shortest countdown.
    static inline Event<int> OnMinTimeEventRun;
    static inline Event<> OnHasNoEvent;

    static constexpr int dailyMissionFridayEventCoeff = 2;
    static constexpr int slotMachineWednesdayEventCoeff = 2;
    /// The prize rows that Wednesday multiplies.
    static constexpr std::array listOptionRewardSlotMachineEvent{0, 1, 2, 3, 4};

    OnlEvent xDiamondEvent{this};
    OnlEvent noelPotionEvent{this};
    OnlEvent salePotionEvent{this};
    OnlEvent noelWheelEvent{this};
    OnlEvent dailyMissionEvent{this};
    OnlEvent slotMachineEvent{this};
    /// The event with the shortest countdown, or null.
    const OnlEvent* currentMinTimeEvent = nullptr;

    /// How many events are running or coming.
    static int NumberEventActive();

protected:
    void OnCreate() override;

private:
    /// In the order that breaks a tie between countdowns.
    std::array<OnlEvent*, 6> AllEvents();
    void InitWindows();
    void InitAllEvents();
    static void Evaluate(OnlEvent& event);
    static int SecondsLeft(const OnlEvent& event);
    void RunCountdown(OnlEvent& event);
    void EndCountdown(OnlEvent& event);
    void InitMinTimeEvent();
};

}  // namespace gw
