/*
 * Inverts affine maps and finds the upright bounds of mapped rectangles.
 */
#include "platform/engine/math.hpp"

namespace gw {

Affine Affine::Inverse() const {
    if (IsFlat()) return {{0, 0}, {0, 0}, {0, 0}};
    const float determinant = x.x * y.y - x.y * y.x;
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // The inverse must send the old origin to zero, so its own is the old one mapped back and
    // negated.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2.0f;
    const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
    const Vec2 center = Point(rect.Center());
    return {center - reach, center + reach};
}

}  // namespace gw
