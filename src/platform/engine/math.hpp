#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/device/geometry.hpp"

namespace gw {

/// The whole part toward zero, held to the int range. Not-a-number gives 0.
template <class T>
constexpr int SaturateToInt(T value) {
    using Limits = std::numeric_limits<int>;
    if constexpr (std::floating_point<T>) {
        if (value != value) return 0;
    }
    if (value >= static_cast<T>(Limits::max())) return Limits::max();
    if constexpr (std::is_signed_v<T>) {
        if (value <= static_cast<T>(Limits::min())) return Limits::min();
    }
    return static_cast<int>(value);
}

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

/// The unit vector at an angle in degrees, counter-clockwise from the right.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// A vector's angle in degrees, from -180 to 180, counter-clockwise from the right.
inline float AngleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x) / Radians(1);
}

/// The same vector with one axis, 0 for x or 1 for y, set to a value.
inline Vec2 WithAxis(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

/// At most `step` closer to `to`, landing on it exactly.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step ? to : from + (to - from) * (step / distance);
}

/// A 2D affine map: where the axes and the origin of one space lie in another.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 Point(Vec2 point) const { return origin + Vector(point); }
    Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    /// `inner` first, then this.
    bool operator==(const Affine&) const = default;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    /// True when a scale of zero has flattened the space.
    bool IsFlat() const { return x.x * y.y == x.y * y.x; }
    /// A flat map has no inverse: it sends every point back to the origin.
    Affine Inverse() const;
    /// The smallest upright rectangle around a mapped one.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace gw
