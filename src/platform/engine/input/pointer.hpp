#pragma once

#include "platform/device/geometry.hpp"

namespace gw {

/// The mouse or finger, in interface units from the screen's bottom left.
struct PointerEvent {
    Vec2 position{0, 0};
    /// The movement since the last event.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    /// Whether it has moved far enough since the press to count as a drag.
    bool dragged = false;
};

/// Mixed into a component that answers the pointer. An event goes to the topmost visual under the pointer and rises
/// from there to the nearest object with a handler that takes it. A press keeps its target until release.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPress() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Ends every press: on release, or as soon as a drag goes to something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, if the release is still over the target and the press did not turn into a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// Asked when a press turns into a drag, so that a list may take only drags along its own axis.
    virtual bool TakesDrag(const PointerEvent&) const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// `notches` is positive away from the player. True if it was taken.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace gw
