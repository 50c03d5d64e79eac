/*
 * Takes the `drags` setting from the layout and reports a click that was no drag as a tap.
 */
#include "platform/engine/input/touch_area.hpp"

#include "platform/engine/layout/attributes.hpp"

namespace gw {

void TouchArea::Configure(const Attributes& attributes) {
    attributes.Read("drags", drags);
}

void TouchArea::OnPointerClick(const PointerEvent& event) {
    if (!event.dragged) OnTap.Raise(event);
}

}  // namespace gw
