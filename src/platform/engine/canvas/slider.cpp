/*
 * Keeps a number within a range and maps it to and from a place along a track. Pointer presses and
 * drags go through MoveTo to SetValue, which rounds, clamps and notifies. Draw and MoveTo share
 * TravelOf, so the knob's centre stands where the pointer put it, up to rounding and the ends.
 */
#include "platform/engine/canvas/slider.hpp"

#include "platform/engine/layout/attributes.hpp"

namespace gw {
namespace {

/// The line that the knob's centre travels: between the centres of the track's round ends.
Rect TravelOf(const Rect& track) {
    // Half the height is taken off on both axes, which leaves a line of no height: a 200 by 20
    // track at the origin gives (10, 10) to (190, 10).
    const Vec2 end{track.Size().y / 2};
    return {track.min + end, track.max - end};
}

}  // namespace

void Slider::Configure(const Attributes& attributes) {
    Image::Configure(attributes);
    attributes.Read("interactable", interactable);
    attributes.Read("whole-numbers", wholeNumbers);
    attributes.Read("fill-picture", fillPicture);
    attributes.Read("knob-picture", knobPicture);
    attributes.Read("fill-inset", fillInset);
    attributes.Read("min", min);
    attributes.Read("max", max);
    attributes.Read("value", value);
    // Comes last, so that the value is rounded and clamped against both ends once everything has
    // been read.
    SetRange(min, max);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    // Compares what was stored, so a request that is rounded or clamped back to the old value
    // raises nothing.
    if (value != before) OnValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    // Rounded before clamping, so an end that isn't whole can still be the result: in 0 to 2.5,
    // 2.6 becomes 3 and then 2.5.
    if (wholeNumbers) wanted = std::round(wanted);
    GetObject()->Change(value, wanted > min ? std::min(wanted, max) : min);
}

void Slider::SetInteractable(bool value) {
    GetObject()->Change(interactable, value);
}

void Slider::SetRange(float low, float high) {
    GetObject()->Change(min, low);
    // A high end below the low one collapses the range to `low`, and Draw then uses a share of 0
    // instead of dividing by zero.
    GetObject()->Change(max, std::max(low, high));
    SetValue(value);
}

void Slider::Draw(device::DrawList& list, const Placement& placement) {
    const Color tint = interactable ? GetColor() : GetColor() * disabledTint;
    const float share = max > min ? (value - min) / (max - min) : 0;
    const Rect travel = TravelOf(placement.rect);
    const Rect groove{placement.rect.min + fillInset, placement.rect.max - fillInset};
    Paint(list, placement, GetPicture(), placement.rect, GetColor());
    if (fillPicture) Paint(list, placement, fillPicture, groove, tint, share);
    if (!knobPicture) return;
    Paint(list, placement, knobPicture, Rect::Around(glm::mix(travel.min, travel.max, share), knobPicture->size), tint);
}

bool Slider::HitTest(Vec2 point, const Rect& rect) const {
    // At the ends of its travel, a knob wider than the track is high sticks out. One 40 wide on a
    // track 20 high does so by 10 on each side, 20 in all.
    const float overhang = knobPicture ? std::max(0.0f, knobPicture->size.x - rect.Size().y) : 0;
    return IsWithinReach(point, Rect::Around(rect.Center(), rect.Size() + Vec2{overhang, 0}));
}

void Slider::MoveTo(Vec2 screenPoint) {
    if (!interactable) return;
    const Rect travel = TravelOf(GetObject()->LocalRect());
    const float x = GetObject()->ToScreen().Inverse().Point(screenPoint).x;
    // Points beyond the travel give values outside the range, which SetValue clamps.
    SetValue(min + (max - min) * (x - travel.min.x) / travel.Size().x);
}

}  // namespace gw
