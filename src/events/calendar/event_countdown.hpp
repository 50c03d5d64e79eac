#pragma once

#include "events/calendar/onl_events_manager.hpp"

namespace gw {

/// Keeps the localised text beside it at "Starts in ..." or "Ends in ..." for one event.
class EventCountdown : public Component {
public:
    /// Call it once.
    void Follow(OnlEventsManager::OnlEvent& event);

protected:
    void OnEnable() override { Show(); }

private:
    void Show();

    const OnlEventsManager::OnlEvent* followed = nullptr;
};

}  // namespace gw
