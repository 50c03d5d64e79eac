#pragma once

#include "platform/engine/math.hpp"

namespace gw {

/// A circle or a box, placed in the world.
class Shape {
public:
    /// It stays round under an uneven scale, by taking the larger one.
    static Shape Circle(const Affine& toWorld, Vec2 center, float radius);
    static Shape Box(const Affine& toWorld, Vec2 center, Vec2 size);

    const Rect& Bounds() const { return bounds; }
    /// Shapes that only touch count as overlapping.
    bool Overlaps(const Shape& other) const;

private:
    /// Half the length of its shadow on an axis, times the length of that axis.
    float Reach(Vec2 axis) const;
    bool HasSeparatingAxis(const Shape& other) const;
    Vec2 NearestCorner(Vec2 point) const;

    Vec2 center{0, 0};
    /// From a box's centre to the middles of two neighbouring sides. Zero for a circle.
    Vec2 halfX{0, 0};
    Vec2 halfY{0, 0};
    float radius = 0;
    Rect bounds;
};

}  // namespace gw
