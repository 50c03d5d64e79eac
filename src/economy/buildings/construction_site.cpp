/*
 * Plays the building of a construction site and recycles the site through a shared pool.
 * SetAnimBuild takes a site and resets it, SetupForBuilding may then give it a tap action, and
 * AnimBuild starts the task that hammers, hides the site and releases it. That task returns the
 * site to the pool by itself, so a caller of AnimBuild has nothing to release.
 */
#include "economy/buildings/construction_site.hpp"

#include "core/media/music_manager.hpp"
#include "core/toolbox/routines.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/render/sprite.hpp"
#include "platform/engine/world/particle_system.hpp"
#include "ui/camera/camera_controller.hpp"
#include "ui/input/click_2d_item.hpp"

namespace gw {
namespace {

constexpr float hammerFps = 36;
constexpr float dustSeconds = 1.5f;

}  // namespace

void AnimBuildTwControl::OnCreate() {
    site = Find("site");
    hammer = Find("hammer");
    noticeIconBtn = Find("noticeIconBtn");
    Find<Click2dItem>("site")->OnClick.Subscribe(this, [this] { Call(onTap); });
    Find<Button>("noticeIconBtn")->SetOnClick(this, [this] { Call(onTap); });
}

// A pooled site comes back with its picture hidden, as Build left it, so it is shown again here
// and any old tap action is dropped.
void AnimBuildTwControl::Setup(int order) {
    GetObject()->SetPosition({0, 0});
    GetObject()->SetOrder(order);
    site->SetActive(true);
    hammer->SetActive(false);
    SetupForBuilding({});
}

// An empty action hides the marker and makes the sprite untappable, so this one method switches
// taps both on and off.
void AnimBuildTwControl::SetupForBuilding(Action action) {
    onTap = std::move(action);
    site->Get<Sprite>()->tappable = onTap != nullptr;
    noticeIconBtn->SetActive(onTap != nullptr);
}

void AnimBuildTwControl::AnimBuild(int runs, Action onDisappear, Action onDone) {
    SetupForBuilding({});
    if (runs > 0) CameraController::ZoomCameraSize(CameraController::CamZoomMax());
    StartTask(Build(runs, std::move(onDisappear), std::move(onDone)));
}

Task AnimBuildTwControl::Build(int runs, Action onDisappear, Action onDone) {
    const Frames& blow = LoadFrames("city/hammer");
    hammer->SetActive(true);
    MusicManager::PlaySound("city_complete");
    // One sound precedes the loop and one follows each swing, so five runs give six. With zero
    // runs the site vanishes at once.
    for (int run = 0; run < runs; ++run) {
        Task swing = Master::PlayAnimationFPS(hammer->Get<Sprite>(), blow, hammerFps);
        co_await swing;
        MusicManager::PlaySound("city_complete");
    }
    hammer->SetActive(false);
    site->SetActive(false);
    // Runs once the site is hidden but before the dust, so whatever the caller puts in its place
    // appears under the cloud.
    Call(onDisappear);
    ParticleSystem::PlayAll(Find("particleBuild"));
    co_await RealSeconds(dustSeconds);
    BuildConstructionControl::Release(this);
    Call(onDone);
}

AnimBuildTwControl* BuildConstructionControl::SetAnimBuild(Object* parent, int order) {
    AnimBuildTwControl* site = Instance->sites.Take(parent);
    site->Setup(order);
    return site;
}

// Moves the site under the pool's own object, so it no longer hangs on the parent it was built on.
void BuildConstructionControl::Release(AnimBuildTwControl* site) {
    Instance->sites.Release(site);
    site->GetObject()->SetParent(Instance->GetObject());
}

}  // namespace gw
