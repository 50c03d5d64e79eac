#pragma once

#include "platform/engine/scene/component.hpp"

namespace gw {

class TouchCamera;

/// Moves, zooms and locks the scene's camera for anyone, in real time. It stands on a `camera` with `map-bounds`; in a
/// scene without one nothing moves, and every `onDone` runs at once.
class CameraController : public Singleton<CameraController> {
public:
    /// World units a second, and zooms a second.
    static constexpr float focusVelocity = 40;
    static constexpr float zoomSpeed = 5;

    /// The camera's `zoom-min` and `zoom-max`.
    static float CamZoomMin();
    static float CamZoomMax();

    /// One flag: the last call wins.
    static void LockMoveCamera();
    static void UnLockMoveCamera();

    /// A later move replaces this one, whose `onDone` then never runs.
    static void MoveMap(Vec2 to, float velocity = focusVelocity, Action onDone = {}, bool isIgnoreTouch = true);
    /// Ends a move where it is, without its `onDone`.
    static void StopMove();
    /// A later zoom replaces this one, whose `onDone` then never runs.
    static void ZoomCameraSize(float goalSize, float speed = zoomSpeed, Action onDone = {}, bool isIgnoreAll = true);
    /// Moves to a point, and then zooms all the way in.
    static void SetFocusCam(Vec2 focusedPos, Action onDone = {});

    static void SetMapPosition(Vec2 to);
    static void SetCameraSize(float size);
    /// Brings the view back within the map.
    static void ResetMap();

protected:
    /// An override calls this first.
    void OnCreate() override;

    static inline Handle<TouchCamera> mobileTouch;

private:
    static Task Zoom(float goalSize, float speed, Action onDone, bool isIgnoreAll);

    TaskHandle zoomCam;
};

}  // namespace gw
