/*
 * Draws, hit-tests and clicks an image that sinks under the pointer. SetPressed changes the
 * pressed flag and the object's nudge together, so that tint and place agree. Drawing and hit
 * testing take the nudge back where the button must seem to stay put.
 */
#include "platform/engine/canvas/button.hpp"

#include "platform/engine/layout/attributes.hpp"

namespace gw {
namespace {

constexpr Color pressedTint{0.88f, 0.88f, 0.88f};

}  // namespace

void Button::Configure(const Attributes& attributes) {
    Image::Configure(attributes);
    attributes.Read("interactable", interactable);
    attributes.Read("disabled-picture", disabledPicture);
    attributes.Read("sink", sink);
}

void Button::Draw(device::DrawList& list, const Placement& placement) {
    const Picture shown = !interactable && disabledPicture ? disabledPicture : GetPicture();
    // Dimming wins over the pressed tint, and applies only without a disabled picture.
    const Color tint = !interactable && !disabledPicture ? disabledTint : pressed ? pressedTint : Color{};
    Rect rect = placement.rect;
    // A nine-slice is squashed onto its base; any other picture goes down whole.
    if (shown && !shown->middle.IsEmpty()) rect.min -= GetObject()->Nudge();
    Paint(list, placement, shown, rect, GetColor() * tint, FillAmount());
}

std::optional<Rect> Button::DrawnBounds(const Rect& rect) const {
    return Joined(rect, {rect.min - GetObject()->Nudge(), rect.max});
}

bool Button::HitTest(Vec2 point, const Rect& rect) const {
    // Sinking must not take it out from under the finger.
    point += GetObject()->Nudge();
    // Without `hit-alpha`, a button of 40 by 120 units is hit over 100 by 120.
    return hitAlpha > 0 ? Image::HitTest(point, rect) : blocks && IsWithinReach(point, rect);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) Click();
}

void Button::SetPressed(bool value) {
    GetObject()->Change(pressed, value);
    GetObject()->SetNudge({0, pressed ? -sink : 0});
}

void Button::SetInteractable(bool value) {
    GetObject()->Change(interactable, value);
}

}  // namespace gw
