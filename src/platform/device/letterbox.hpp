#pragma once

#include "platform/device/geometry.hpp"

namespace gw::device {

/// Where the portrait screen sits in a window of any shape: as large as fits, and centred.
struct Letterbox {
    explicit Letterbox(Vec2 windowSize)
        : scale(std::max(std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y), 1 / screenSize.x)),
          size(glm::round(screenSize * scale)),
          topLeft(glm::floor((windowSize - size) * 0.5f)) {}

    /// From pixels of the window, y down.
    Vec2 ToScreen(Vec2 pixel) const {
        const Vec2 fraction = (pixel - topLeft) / size;
        return Vec2{fraction.x, 1 - fraction.y} * screenSize;
    }
    /// To pixels from the box's own top left corner, y down.
    Vec2 ToBox(Vec2 point) const { return Vec2{point.x, screenSize.y - point.y} * (size / screenSize); }

    /// Pixels to a screen unit.
    float scale;
    Vec2 size;
    Vec2 topLeft;
};

}  // namespace gw::device
