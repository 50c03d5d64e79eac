/*
 * Rewrites the label from the followed event's state, on each tick, at each state change and
 * whenever the component is enabled.
 */
#include "events/calendar/event_countdown.hpp"

#include "core/language/change_text_language_control.hpp"
#include "core/toolbox/master.hpp"

namespace gw {

void EventCountdown::Follow(OnlEventsManager::OnlEvent& event) {
    followed = &event;
    event.OnTimeEventChange.Subscribe(this, &EventCountdown::Show);
    event.OnTimeEventDone.Subscribe(this, &EventCountdown::Show);
}

void EventCountdown::Show() {
    // OnEnable can come before Follow, hence the null test. Ticks skipped while inactive are made
    // up for by OnEnable.
    if (!followed || !IsActive()) return;
    auto* label = GetObject()->Get<ChangeTextLanguageControl>();
    if (!followed->IsActive()) return label->SetText({"events", "over"});
    const char* key = followed->IsInEvent() ? "until end event" : "until start event";
    label->SetText({"reward", key, {Master::ConvertSecond(followed->currentTimeEvent)}});
}

}  // namespace gw
