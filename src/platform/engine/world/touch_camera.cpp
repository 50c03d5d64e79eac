/*
 * Turns map input into camera movement in two stages: the input handlers record the pull, the zoom
 * goal and whether the pointer is held, and the frame update spends them in steps. The pull joins
 * a backlog that is caught up by a share in each frame, and after release a fading glide feeds the
 * same backlog. A task at the end of each frame then brings the view back within the bounds.
 */
#include "platform/engine/world/touch_camera.hpp"

#include <utility>

#include "platform/engine/input/input.hpp"
#include "platform/engine/layout/attributes.hpp"

namespace gw {
namespace {

/// The weight of the latest frame in the pointer's measured speed.
constexpr float speedSmoothing = 0.35f;
/// The share of a glide's speed that is left after each frame.
constexpr float glideKept = 0.92f;
/// The share of the remaining zoom that each frame makes.
constexpr float zoomResponse = 0.25f;
/// In world units: less than a pixel.
constexpr float negligible = 0.001f;

}  // namespace

void TouchCamera::Configure(const Attributes& attributes) {
    if (std::vector<float> edges; attributes.Read("map-bounds", edges)) {
        if (edges.size() == 4) bounds = {{edges[0], edges[1]}, {edges[2], edges[3]}};
        if (bounds.IsEmpty()) attributes.Reject("map-bounds");
    }
    if (attributes.Read("zoom-min", zoomMin) && zoomMin <= 0) attributes.Reject("zoom-min");
    if (attributes.Read("zoom-max", zoomMax) && zoomMax < zoomMin) attributes.Reject("zoom-max");
}

void TouchCamera::OnCreate() {
    camera = Find<Camera>("");
    Input::OnMapPress.Subscribe(this, &TouchCamera::Grab);
    Input::OnMapDrag.Subscribe(this, &TouchCamera::Drag);
    Input::OnMapRelease.Subscribe(this, [this] { held = false; });
    Input::OnMapZoom.Subscribe(this, &TouchCamera::Zoom);
}

void TouchCamera::OnEnable() {
    // Disabling stops all tasks, so each enabling has to start this one anew.
    StartTask(ConfineEveryFrame());
}

void TouchCamera::OnDisable() {
    StopAllTasks();
    StopPanning();
    goalSize.reset();
}

void TouchCamera::OnUpdate() {
    // Movement that is under way is dropped when touches are shut out, not kept for later. A
    // `followFactor` of 0 ends panning alone and leaves zooming.
    if (!CanPan()) StopPanning();
    if (!TakesTouches()) goalSize.reset();
    StepPan();
    StepZoom();
}

void TouchCamera::ResetBounds() {
    StopPanning();
    goalSize.reset();
    Confine();
}

void TouchCamera::Grab() {
    held = true;
    StopPanning();
}

void TouchCamera::Drag(const PointerEvent& event) {
    // Subtracted, as the camera has to go against the pointer for the map to go with it.
    if (CanPan()) pulled -= Camera::ScreenToWorld().Vector(event.delta);
}

void TouchCamera::Zoom(Vec2 screenPoint, float factor) {
    if (!TakesTouches()) return;
    // A further zoom builds on the goal, not on the size reached so far. With limits of 10 and 15,
    // a factor of 2 takes 14 to 7, which is raised to 10.
    goalSize = std::max(zoomMin, std::min(goalSize.value_or(camera->size) / factor, zoomMax));
    zoomPoint = screenPoint;
}

void TouchCamera::StepPan() {
    if (held) {
        // A held pointer that rests pulls by 0, so the speed fades and a late release hardly
        // glides.
        velocity = glm::mix(velocity, pulled / Time::step, speedSmoothing);
    } else {
        velocity *= glideKept;
        behind += velocity * Time::step;
    }
    behind += std::exchange(pulled, {0, 0});
    if (glm::length(behind) < negligible) {
        // While held, the speed is kept even if there is nothing to catch up.
        if (!held) StopPanning();
        return;
    }
    // At a factor of 15 and a step of 1/60 second this is a quarter of the backlog. The cap of 1
    // keeps a long step from overshooting.
    const Vec2 step = behind * std::min(followFactor * Time::step, 1.0f);
    behind -= step;
    MoveBy(step);
}

void TouchCamera::StepZoom() {
    if (!goalSize) return;
    // Read before the size changes: the camera then moves by how far this world point has slid,
    // which holds it under the same screen point.
    const Vec2 before = Camera::ScreenToWorld().Point(zoomPoint);
    camera->size = std::lerp(camera->size, *goalSize, zoomResponse);
    // The blend only nears its goal, so the last bit is jumped and the zoom ends.
    if (std::abs(camera->size - *goalSize) < negligible) camera->size = *std::exchange(goalSize, std::nullopt);
    if (CanPan()) MoveBy(before - Camera::ScreenToWorld().Point(zoomPoint));
}

void TouchCamera::StopPanning() {
    pulled = behind = velocity = {0, 0};
}

void TouchCamera::MoveBy(Vec2 distance) {
    GetObject()->SetWorldPosition(GetObject()->WorldPosition() + distance);
}

void TouchCamera::Confine() {
    if (bounds.IsEmpty()) return;
    // The camera's size is half the height of the view: on a screen of 1600 by 900, a size of 9
    // shows 32 by 18.
    const Vec2 viewSize = screenSize * (2 * camera->size / screenSize.y);
    // Where the view's centre may be. For that view, bounds of 100 by 10 leave 68 by 0, which
    // fixes its height at the middle.
    const Rect allowed = Rect::Around(bounds.Center(), glm::max(bounds.Size() - viewSize, 0.0f));
    const Vec2 position = GetObject()->WorldPosition();
    if (!allowed.Contains(position)) GetObject()->SetWorldPosition(glm::clamp(position, allowed.min, allowed.max));
}

// After the tweens, so that no frame of a scripted move shows what lies beyond the map.
Task TouchCamera::ConfineEveryFrame() {
    for (;;) {
        co_await EndOfFrame();
        Confine();
    }
}

}  // namespace gw
