#pragma once

#include <memory>

#include "events/wheel/event_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the wheel event. A download or a reset replaces it whole.
class EventDataManager : public Singleton<EventDataManager> {
public:
    std::shared_ptr<EventData> data;
};

}  // namespace gw
