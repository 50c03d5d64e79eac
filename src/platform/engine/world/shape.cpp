/*
 * Places circles and boxes in the world and tests two of them for overlap by looking for an axis
 * that separates them. Both kinds share one form, a centre, two half sides and a radius, with what
 * a kind lacks left at zero, so the same test serves every pairing.
 */
#include "platform/engine/world/shape.hpp"

namespace gw {

Shape Shape::Circle(const Affine& toWorld, Vec2 center, float radius) {
    Shape circle;
    circle.center = toWorld.Point(center);
    circle.radius = radius * std::max(glm::length(toWorld.x), glm::length(toWorld.y));
    circle.bounds = Rect::Around(circle.center, Vec2(circle.radius * 2));
    return circle;
}

Shape Shape::Box(const Affine& toWorld, Vec2 center, Vec2 size) {
    Shape box;
    box.center = toWorld.Point(center);
    box.halfX = toWorld.x * (size.x / 2);
    box.halfY = toWorld.y * (size.y / 2);
    box.bounds = toWorld.Bounds(Rect::Around(center, size));
    return box;
}

bool Shape::Overlaps(const Shape& other) const {
    // Each shape tries only the axes that it gives rise to, so both have to be asked.
    return !HasSeparatingAxis(other) && !other.HasSeparatingAxis(*this);
}

float Shape::Reach(Vec2 axis) const {
    return std::abs(glm::dot(halfX, axis)) + std::abs(glm::dot(halfY, axis)) + radius * glm::length(axis);
}

// Convex shapes that are apart have a gap across a side of a box, or between a circle and the corner nearest to it.
bool Shape::HasSeparatingAxis(const Shape& other) const {
    const auto separates = [&](Vec2 axis) {
        // Both sides grow with the axis's length, so it need not be normalised: circles of radius
        // 1 whose centres are 3 apart compare 9 with 3 + 3. A zero axis, as a circle's sides give,
        // compares 0 with 0 or more and separates nothing.
        return std::abs(glm::dot(other.center - center, axis)) > Reach(axis) + other.Reach(axis);
    };
    return separates({-halfX.y, halfX.x}) || separates({-halfY.y, halfY.x}) ||
           separates(other.NearestCorner(center) - center);
}

Vec2 Shape::NearestCorner(Vec2 point) const {
    // For a circle all four corners fall on its centre.
    return std::ranges::min(
        {center + halfX + halfY, center + halfX - halfY, center - halfX + halfY, center - halfX - halfY}, {},
        [point](Vec2 corner) { return glm::dot(corner - point, corner - point); });
}

}  // namespace gw
