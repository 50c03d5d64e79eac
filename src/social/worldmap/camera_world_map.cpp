/*
 * Places the world map's camera where it was last left and tells the sites on the map where it
 * comes to rest. A drag starts a single task that compares positions over a short interval, and
 * raises `OnCheckNearObj` whenever the camera has not moved.
 */
#include "social/worldmap/camera_world_map.hpp"

#include "core/scenes/load_scene_manager.hpp"
#include "platform/engine/input/input.hpp"
#include "social/worldmap/world_map_control.hpp"

namespace gw {
namespace {

constexpr float stillSeconds = 0.2f;

}  // namespace

void CameraWorldMap::OnCreate() {
    CameraController::OnCreate();
    LoadSceneManager::BeforeExitScene.Subscribe(this, [this] { worldMapCamPos = GetObject()->Position(); });
    Input::OnMapBeginDrag.Subscribe(this, &CameraWorldMap::StartDrag);
}

void CameraWorldMap::OnStart() {
    // Comes before the event, which reads the camera's position.
    SetMapPosition(worldMapCamPos);
    WorldMapControl::OnCheckNearObj.Raise(GetObject()->Position());
}

void CameraWorldMap::StartDrag() {
    // One task follows the camera until it rests with no finger down, so further drags meanwhile
    // need no second one.
    if (!stopCheck.IsRunning()) stopCheck = StartTask(CheckStopMoveCamera());
}

Task CameraWorldMap::CheckStopMoveCamera() {
    for (;;) {
        const Vec2 before = GetObject()->Position();
        co_await Seconds(stillSeconds);
        if (GetObject()->Position() != before) continue;
        WorldMapControl::OnCheckNearObj.Raise(before);
        // A finger that only pauses may drag on.
        if (!Input::IsPressed()) co_return;
    }
}

}  // namespace gw
