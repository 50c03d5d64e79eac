#pragma once

#include "platform/engine/render/visual.hpp"

namespace gw {

/// A picture in the world, with its pivot on the object. Tag: `sprite`.
class Sprite : public PictureVisual {
public:
    /// Mirrored left to right.
    bool IsFlippedX() const { return flipX; }
    void SetFlipX(bool value);
    /// `tappable`: its opaque pixels catch the pointer, for a handler on this object or above it.
    bool tappable = false;

    /// What the picture covers, in the object's own space.
    Rect Bounds() const;

    void Draw(device::DrawList& list, const Placement& placement) override;
    bool DrawsFromItsObject() const override { return true; }
    std::optional<Rect> DrawnBounds(const Rect& rect) const override;
    bool HitTest(Vec2 point, const Rect& rect) const override;

protected:
    void Configure(const Attributes& attributes) override;

private:
    bool flipX = false;
};

}  // namespace gw
