#include "platform/engine/canvas/toggle.hpp"

#include <utility>

#include "platform/engine/layout/attributes.hpp"

namespace gw {

void Toggle::Configure(const Attributes& attributes) {
    Image::Configure(attributes);
    attributes.Read("interactable", interactable);
    attributes.Read("on-picture", onPicture);
    attributes.Read("on", on);
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) != value) OnValueChanged.Raise(value);
}

void Toggle::Draw(device::DrawList& list, const Placement& placement) {
    Paint(list, placement, on ? onPicture : picture, placement.rect, interactable ? color : color * disabledTint);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable) SetOn(!on);
}

}  // namespace gw
