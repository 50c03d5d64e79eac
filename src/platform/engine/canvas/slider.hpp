#pragma once

#include "platform/engine/canvas/image.hpp"
#include "platform/engine/input/pointer.hpp"

namespace gw {

/// A value chosen along a level track: `picture`, under `fill-picture` and `knob-picture`. Tag: `slider`.
class Slider : public Image, public PointerHandler {
public:
    /// Raised by every change, from the player or from code, hidden or not.
    Event<float> OnValueChanged;

    /// `interactable`: when false it is greyed, and takes no drag.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// `whole-numbers`
    bool wholeNumbers = false;
    Picture fillPicture;
    Picture knobPicture;
    /// `fill-inset`: from the track's edge to the fill.
    float fillInset = 0;

    /// `value`, held within the range.
    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    /// `min` and `max`: 0 and 1 unless set. A value that falls outside is changed.
    void SetRange(float low, float high);
    float Min() const { return min; }
    float Max() const { return max; }

    void Draw(device::DrawList& list, const Placement& placement) override;
    /// The knob may stand out of the rectangle.
    std::optional<Rect> DrawnBounds(const Rect&) const override { return std::nullopt; }
    bool HitTest(Vec2 point, const Rect& rect) const override;

protected:
    void Configure(const Attributes& attributes) override;

private:
    void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
    bool TakesDrag(const PointerEvent&) const override { return interactable; }
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
    void MoveTo(Vec2 screenPoint);

    float value = 0;
    float min = 0;
    float max = 1;
    bool interactable = true;
};

}  // namespace gw
