#pragma once

#include "platform/engine/input/pointer.hpp"
#include "platform/engine/scene/component.hpp"

namespace gw {

/// A tap on something on the map, through a `tappable` sprite on its object or below. Panning over it is no tap.
class Click2dItem : public Component, public PointerHandler {
public:
    Event<> OnClick;

    bool interactable = true;

private:
    void OnPointerClick(const PointerEvent& event) override {
        if (interactable && !event.dragged) OnClick.Raise();
    }
};

}  // namespace gw
