#pragma once

#include "platform/engine/canvas/image.hpp"
#include "platform/engine/input/pointer.hpp"

namespace gw {

/// An image that can be clicked. It sinks while pressed, and a small one is hit from 100 units across. Tag: `button`.
class Button : public Image, public PointerHandler {
public:
    Event<> OnClick;

    /// `interactable`: when false it is greyed, and swallows taps without a click.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// `disabled-picture`: shown while it is not interactable. Without one the picture is dimmed.
    Picture disabledPicture;
    /// `sink`: how far it goes down while pressed.
    float sink = 6;

    Button() { blocks = true; }

    /// Makes `handler` the only listener.
    template <class Owner, class Handler>
    void SetOnClick(Owner* owner, Handler handler) {
        OnClick.Clear();
        OnClick.Subscribe(owner, std::move(handler));
    }
    /// Tells the listeners, even while it is hidden or not interactable.
    void Click() { OnClick.Raise(); }
    bool IsPressed() const { return pressed; }

    void Draw(device::DrawList& list, const Placement& placement) override;
    /// Its rectangle, and as far below as a sunken nine-slice reaches.
    std::optional<Rect> DrawnBounds(const Rect& rect) const override;
    bool HitTest(Vec2 point, const Rect& rect) const override;

protected:
    void Configure(const Attributes& attributes) override;
    void OnDisable() override { SetPressed(false); }

private:
    void OnPointerDown(const PointerEvent&) override { SetPressed(interactable); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override;
    void SetPressed(bool value);

    bool pressed = false;
    bool interactable = true;
};

}  // namespace gw
