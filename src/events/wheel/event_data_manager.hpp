#pragma once

#include <memory>

#include "core/time/clock_manager.hpp"
#include "events/wheel/event_data.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// Owns the saved state of the wheel event, and brings its snowflakes back in every scene, event or no event.
class EventDataManager : public Singleton<EventDataManager> {
public:
    /// With the seconds to the next snowflake.
    static inline Event<int> OnNoelWheelTimeChange;
    static inline Event<> OnChangeSnowFlakePoints;

    /// A download or a reset replaces it whole.
    std::shared_ptr<EventData> data;

    static NoelWheelData& Wheel() { return Instance->data->noelWheelData; }
    /// Holds the count to its range. The countdown runs whenever the stock is not full.
    static void ChangeSnowFlakes(int delta);

protected:
    void OnCreate() override;

private:
    void CatchUp();
    /// Counts down to the next snowflake, or stops counting if the stock is full.
    void CooldownSnowFlakes(int seconds);

    ClockManager noelWheelClock{this, false};
};

}  // namespace gw
