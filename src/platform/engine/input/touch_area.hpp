#pragma once

#include "platform/engine/input/pointer.hpp"
#include "platform/engine/render/visual.hpp"

namespace gw {

/// Reports the pointer as events. It is invisible, and catches the pointer over its object's rectangle and through
/// any tappable visual on or below the object. Tag: `touch`.
class TouchArea : public Visual, public PointerHandler {
public:
    Event<const PointerEvent&> OnDown;
    Event<const PointerEvent&> OnUp;
    /// On release, and only without a drag.
    Event<const PointerEvent&> OnTap;
    Event<const PointerEvent&> OnDragBegin;
    Event<const PointerEvent&> OnDragMove;
    Event<const PointerEvent&> OnDragEnd;

    /// `drags`: it takes drags for itself, so that no list scrolls and the map does not pan.
    bool drags = false;

    std::optional<Rect> DrawnBounds(const Rect&) const override { return drawsNothing; }
    bool HitTest(Vec2 point, const Rect& rect) const override { return !rect.IsEmpty() && rect.Contains(point); }

protected:
    void Configure(const Attributes& attributes) override;

private:
    void OnPointerDown(const PointerEvent& event) override { OnDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { OnUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent&) const override { return drags; }
    void OnBeginDrag(const PointerEvent& event) override { OnDragBegin.Raise(event); }
    void OnDrag(const PointerEvent& event) override { OnDragMove.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { OnDragEnd.Raise(event); }
};

}  // namespace gw
