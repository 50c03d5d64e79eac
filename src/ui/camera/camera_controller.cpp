/*
 * Runs the camera's moves as tweens and its zooms as a task, both on the one instance behind
 * static calls. Either may switch touches off while it runs. Both end in the same helper, which
 * gives the touches back, brings the view within the map and then calls back. One that is replaced
 * never gets there.
 */
#include "ui/camera/camera_controller.hpp"

#include "core/toolbox/tween_manager.hpp"
#include "economy/buildings/bot_view_panel.hpp"
#include "platform/engine/world/touch_camera.hpp"
#include "ui/dialogs/dialog.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {
namespace {

constexpr float zoomStepSeconds = 0.02f;

// Touches and bounds are settled before the callback, because it may start the next movement.
// SetFocusCam does so: its zoom switches touches off again, and a release after the callback would
// undo that.
void Arrive(bool wasIgnoringTouch, Action onDone) {
    if (wasIgnoringTouch) TouchCamera::ignoreAllTouches = false;
    CameraController::ResetMap();
    Call(std::move(onDone));
}

}  // namespace

void CameraController::OnCreate() {
    mobileTouch = GetObject()->Get<TouchCamera>();
    Dialog::OnTheFirstDialogOpen.Subscribe(this, LockMoveCamera);
    Dialog::OnAllDialogsClose.Subscribe(this, [] {
        // A full-size panel or the bot view keeps the camera locked after the last dialog has
        // closed.
        if (!FullSizePanelManager::IsAnyOpen() && !BotViewPanel::IsOpen()) UnLockMoveCamera();
    });
}

float CameraController::CamZoomMin() {
    return mobileTouch ? mobileTouch->zoomMin : Camera::defaultSize;
}

float CameraController::CamZoomMax() {
    return mobileTouch ? mobileTouch->zoomMax : Camera::defaultSize;
}

void CameraController::LockMoveCamera() {
    if (mobileTouch) mobileTouch->followFactor = 0;
}

void CameraController::UnLockMoveCamera() {
    if (mobileTouch) mobileTouch->followFactor = TouchCamera::defaultFollowFactor;
}

void CameraController::MoveMap(Vec2 to, float velocity, Action onDone, bool isIgnoreTouch) {
    if (!mobileTouch) return Call(std::move(onDone));
    if (isIgnoreTouch) TouchCamera::ignoreAllTouches = true;
    Object* camera = Instance->GetObject();
    Tween::KillAll(camera);
    TweenManager::TweenMoveVelocity(camera, to, velocity).OnComplete([=] { Arrive(isIgnoreTouch, onDone); });
}

void CameraController::StopMove() {
    if (!mobileTouch) return;
    Tween::KillAll(Instance->GetObject());
    // The killed tween never reaches Arrive, so the touches are given back here.
    TouchCamera::ignoreAllTouches = false;
}

void CameraController::ZoomCameraSize(float goalSize, float speed, Action onDone, bool isIgnoreAll) {
    if (!mobileTouch) return Call(std::move(onDone));
    Instance->zoomCam.Stop();
    const TaskHandle zoom = Instance->StartTask(Zoom(goalSize, speed, std::move(onDone), isIgnoreAll));
    // One that ended at once may have started the next from its callback.
    if (zoom.IsRunning()) Instance->zoomCam = zoom;
}

Task CameraController::Zoom(float goalSize, float speed, Action onDone, bool isIgnoreAll) {
    if (isIgnoreAll) TouchCamera::ignoreAllTouches = true;
    // Speed 5 gives 1 / 5 / 0.02 = 10 steps, 0.2 seconds in all.
    for (int steps = SaturateToInt(1 / speed / zoomStepSeconds); steps > 0; --steps) {
        // Dividing what is left by the steps left keeps the pace even: from 10 to 5 in 10 steps, 5
        // / 10 and then 4.5 / 9, 0.5 each time.
        Camera::Instance->size += (goalSize - Camera::Instance->size) / static_cast<float>(steps);
        co_await RealSeconds(zoomStepSeconds);
    }
    // Takes off what rounding left, and covers a zoom of no steps.
    Camera::Instance->size = goalSize;
    Arrive(isIgnoreAll, std::move(onDone));
}

void CameraController::SetFocusCam(Vec2 focusedPos, Action onDone) {
    MoveMap(focusedPos, focusVelocity, [onDone] { ZoomCameraSize(CamZoomMin(), zoomSpeed, onDone); });
}

void CameraController::SetMapPosition(Vec2 to) {
    // The jump itself ignores the bounds, and the reset after it brings the view back inside.
    if (mobileTouch) Instance->GetObject()->SetWorldPosition(to);
    ResetMap();
}

void CameraController::SetCameraSize(float size) {
    if (mobileTouch) Camera::Instance->size = size;
    ResetMap();
}

void CameraController::ResetMap() {
    if (mobileTouch) mobileTouch->ResetBounds();
}

}  // namespace gw
