#pragma once

#include "ui/camera/camera_controller.hpp"

namespace gw {

/// The home camera. On each arrival it shows the bare city for a moment, and then lets the HUD and the player in.
class CameraMainMenu : public CameraController {
protected:
    void OnCreate() override;

private:
    Task FocusCameraMainScene();
};

}  // namespace gw
