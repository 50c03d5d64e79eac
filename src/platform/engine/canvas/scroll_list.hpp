#pragma once

#include "platform/engine/canvas/image.hpp"
#include "platform/engine/input/pointer.hpp"

namespace gw {

/// A window onto its first child, the content, which is dragged, flung or wheeled past it. The content is stretched
/// across the list and hangs from its top or left; its `position` is how far it has scrolled. Tag: `scroll`.
class ScrollList : public Image, public PointerHandler {
public:
    /// Raised when the content has moved, with the normalised position.
    Event<float> OnScrolled;

    /// `interactable`: whether the player can move it.
    bool interactable = true;

    ScrollList() { blocks = true; }

    Object* Content() const { return content; }

    /// 0 at the top or left, 1 at the other end, and 0 when everything fits.
    float NormalizedPosition() const;
    /// These arrange the content first, so they are right straight after it has been filled, even while hidden.
    void SetNormalizedPosition(float position);
    void ScrollToStart() { SetNormalizedPosition(0); }
    void ScrollToEnd() { SetNormalizedPosition(1); }
    /// Brings something in the content as near to the middle as the ends allow, at once or in a short glide.
    void ScrollTo(Object* item, bool glide = false);
    void StopMovement();
    bool IsDragging() const { return dragOffset.has_value(); }

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    Flex GetFlex() const override { return Flex::Elastic; }
    void Arrange() override;

protected:
    /// Reads `axis` (vertical or horizontal) and `thumb-picture`.
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { StopMovement(); }

private:
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    bool TakesDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragOffset.reset(); }
    bool OnWheel(float notches) override;

    /// Which way the content moves along the axis as the offset grows.
    float Forward() const { return axis == 0 ? -1 : 1; }
    float Offset() const { return content->Position()[axis] * Forward(); }
    void SetOffset(float offset);
    float MaxOffset() const;
    float WithinEnds(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
    void Coast();

    int axis = 1;
    Handle<Object> content;
    Picture thumbPicture;
    Handle<Object> thumb;
    /// Units a second.
    float velocity = 0;
    float lastOffset = 0;
    /// Where the pointer would have the content, were the ends not holding it back.
    std::optional<float> dragOffset;
    std::optional<float> glideTarget;
};

}  // namespace gw
