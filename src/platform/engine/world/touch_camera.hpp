#pragma once

#include <optional>

#include "platform/engine/input/pointer.hpp"
#include "platform/engine/render/camera.hpp"

namespace gw {

/// Lets the player pan and zoom the camera on its object, and keeps the view on the map whoever moves it.
/// A `camera` gets one with `map-bounds="left bottom right top"`.
class TouchCamera : public Component {
public:
    static constexpr float defaultFollowFactor = 15;

    /// Stops all panning and zooming by the player. It is cleared when the camera is destroyed.
    static inline bool ignoreAllTouches = false;

    /// How quickly the map catches up with the pointer, per second. 0 locks panning.
    float followFactor = defaultFollowFactor;
    /// `zoom-min` and `zoom-max`: the camera sizes that the player can reach.
    float zoomMin = 10;
    float zoomMax = 15;
    /// The part of the world that may be seen. A view that is larger than this is centred on it.
    Rect bounds;

    /// For after code has moved or zoomed the camera: ends any glide and brings the view within the bounds at once.
    void ResetBounds();

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override { ignoreAllTouches = false; }

private:
    bool TakesTouches() const { return !ignoreAllTouches && IsEnabled() && IsActive(); }
    bool CanPan() const { return TakesTouches() && followFactor > 0; }
    void Grab();
    void Drag(const PointerEvent& event);
    void Zoom(Vec2 screenPoint, float factor);
    void StepPan();
    void StepZoom();
    void StopPanning();
    void MoveBy(Vec2 distance);
    void Confine();
    Task ConfineEveryFrame();

    Handle<Camera> camera;
    bool held = false;
    /// In world units: the pointer's pull in this frame, what is still to be caught up, and the glide per second.
    Vec2 pulled{0, 0};
    Vec2 behind{0, 0};
    Vec2 velocity{0, 0};
    /// The size that a zoom is heading for, and the screen point that it holds still.
    std::optional<float> goalSize;
    Vec2 zoomPoint{0, 0};
};

}  // namespace gw
