#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

/// The scene's orthographic camera, looking at its object's place. Tag: `camera`.
/// A scene without one is seen from the origin at the default size.
class Camera : public Singleton<Camera> {
public:
    static constexpr float defaultSize = 10;

    /// `view-size`: half the height that it sees, in world units.
    float size = defaultSize;

    static Affine WorldToScreen();
    static Affine ScreenToWorld() { return WorldToScreen().Inverse(); }
    /// The part of the world that is on the screen.
    static Rect View() { return ScreenToWorld().Bounds({{0, 0}, screenSize}); }

protected:
    void Configure(const Attributes& attributes) override;
};

}  // namespace gw
