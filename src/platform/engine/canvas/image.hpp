#pragma once

#include "platform/engine/canvas/arrange.hpp"
#include "platform/engine/render/visual.hpp"

namespace gw {

/// A picture or a flat colour in a rectangle. Without a size it takes the picture's. Tag: `image`.
class Image : public PictureVisual, public Sizer {
public:
    enum class Fit { Contain, Stretch, Tile };
    /// The way a fill grows. A radial one starts at the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

    /// `fit`: how a plain picture meets the rectangle. A nine-slice always covers it.
    Fit fit = Fit::Contain;
    /// `fill`
    Fill fill = Fill::Right;
    /// `blocks`: it catches the pointer, however transparent it is.
    bool blocks = false;
    /// `hit-alpha`: above 0, only pixels at least this opaque catch the pointer.
    float hitAlpha = 0;
    /// Without a picture it shows its colour. Set by a layout that gives a `color` and no `picture`.
    bool solid = false;

    /// `fill-amount`: the share that is shown, held between 0 and 1.
    void SetFillAmount(float amount);
    float FillAmount() const { return fillAmount; }

    void Draw(device::DrawList& list, const Placement& placement) override;
    bool DrawsFromItsObject() const override { return true; }
    /// Its rectangle: however it fits or fills, a picture is painted inside it.
    std::optional<Rect> DrawnBounds(const Rect& rect) const override { return rect; }
    bool HitTest(Vec2 point, const Rect& rect) const override;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    Flex GetFlex() const override;

protected:
    /// For a widget that is not interactable.
    static constexpr Color disabledTint{0.6f, 0.6f, 0.62f};

    void Configure(const Attributes& attributes) override;
    void OnCreate() override;

    /// Draws any picture in any part of the object, with this image's fit and blend.
    void Paint(device::DrawList& list, const Placement& placement, Picture shown, const Rect& rect, Color tint,
               float amount = 1) const;
    /// Whether a point is within a rectangle grown to the least size that a finger can hit.
    static bool IsWithinReach(Vec2 point, const Rect& rect);

private:
    bool KeepsAspect(Picture shown) const { return shown && shown->middle.IsEmpty() && fit == Fit::Contain; }
    /// The part of a rectangle that a picture covers.
    Rect Frame(Picture shown, const Rect& rect) const;

    float fillAmount = 1;
};

}  // namespace gw
