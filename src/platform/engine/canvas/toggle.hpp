#pragma once

#include "platform/engine/canvas/image.hpp"
#include "platform/engine/input/pointer.hpp"

namespace gw {

/// A switch or a check box: `picture` while off, `on-picture` while on. Tag: `toggle`.
class Toggle : public Image, public PointerHandler {
public:
    /// Raised by every change, from the player or from code, hidden or not.
    Event<bool> OnValueChanged;

    /// `interactable`: when false it is greyed, and swallows taps.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    Picture onPicture;

    /// `on`
    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    void Draw(device::DrawList& list, const Placement& placement) override;
    bool HitTest(Vec2 point, const Rect& rect) const override { return IsWithinReach(point, rect); }

protected:
    void Configure(const Attributes& attributes) override;

private:
    void OnPointerClick(const PointerEvent&) override;

    bool on = false;
    bool interactable = true;
};

}  // namespace gw
