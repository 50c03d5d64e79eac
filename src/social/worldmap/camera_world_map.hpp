#pragma once

#include "ui/camera/camera_controller.hpp"

namespace gw {

/// The world map's camera. It wakes whatever is near wherever it stops, and returns to where the last visit left it.
class CameraWorldMap : public CameraController {
protected:
    void OnCreate() override;
    void OnStart() override;
    /// Before anything that jumps to a camp.
    int StartOrder() const override { return -1; }

private:
    void StartDrag();
    Task CheckStopMoveCamera();

    static inline Vec2 worldMapCamPos{0, 0};
    TaskHandle stopCheck;
};

}  // namespace gw
