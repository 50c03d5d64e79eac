/*
 * Keeps an on/off state that picks the picture to draw; a tap and SetOn share one path, which
 * raises OnValueChanged only when the value differs.
 */
#include "platform/engine/canvas/toggle.hpp"

#include <utility>

#include "platform/engine/layout/attributes.hpp"

namespace gw {

void Toggle::Configure(const Attributes& attributes) {
    Image::Configure(attributes);
    attributes.Read("interactable", interactable);
    attributes.Read("on-picture", onPicture);
    // Read straight into the field, so a toggle that starts on raises nothing.
    attributes.Read("on", on);
}

void Toggle::SetOn(bool value) {
    if (on == value) return;
    SetOnWithoutNotify(value);
    OnValueChanged.Raise(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
    GetObject()->Change(on, value);
}

void Toggle::SetInteractable(bool value) {
    GetObject()->Change(interactable, value);
}

void Toggle::Draw(device::DrawList& list, const Placement& placement) {
    Paint(list, placement, on ? onPicture : GetPicture(), placement.rect,
          interactable ? GetColor() : GetColor() * disabledTint);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // Tested here and not in SetOn, so code can still switch a greyed toggle.
    if (interactable) SetOn(!on);
}

}  // namespace gw
