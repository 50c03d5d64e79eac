#include "platform/engine/engine.hpp"

#include <algorithm>

#include "platform/device/device.hpp"
#include "platform/engine/builtins.hpp"
#include "platform/engine/canvas/arrange.hpp"
#include "platform/engine/input/input.hpp"
#include "platform/engine/layout/layout_library.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/render/camera.hpp"
#include "platform/engine/scene/scene_tree.hpp"
#include "platform/engine/time/tween.hpp"
#include "platform/engine/world/collider.hpp"

namespace gw {
namespace {

/// A slow display skips pictures so that the game keeps its speed. Longer stalls are not made up for.
constexpr int maxStepsPerPicture = 6;
constexpr double backgroundWaitSeconds = 60;

Engine* current = nullptr;

}  // namespace

Engine::Engine(device::Device& device, std::uint64_t seed) : device(device) {
    current = this;
    Time::scale = 1;
    Time::frame = 0;
    Random::Seed(seed);
    RegisterBuiltins();
    SceneTree::Open();
}

Engine::~Engine() {
    Input::Cancel();
    SceneTree::Close();
    tasks::Clear();
    tweens::Clear();
    LayoutLibrary::Forget();
    ForgetPictures();
    current = nullptr;
}

device::Device& Engine::GetDevice() {
    return current->device;
}

void Engine::Quit() {
    current->quitRequested = true;
}

int Engine::OpeningReminder() {
    return current->openingReminder;
}

void Engine::Run() {
    double owedSteps = 0;
    double lastTime = device.Seconds();
    while (!quit) {
        // Always one step, so that a display's jitter never shows as a stutter.
        int steps = 0;
        do {
            Step();
            owedSteps = std::max(owedSteps - 1, -1.0);
        } while (owedSteps >= 1 && ++steps < maxStepsPerPicture);
        if (quit) return;

        if (inBackground) {
            device.WaitForEvent(backgroundWaitSeconds);
        } else {
            Show();
            device.WaitForNextFrame();
        }
        const double now = device.Seconds();
        const double passed = (now - std::exchange(lastTime, now)) * Time::framesPerSecond;
        owedSteps = inBackground ? 0 : std::min<double>(owedSteps + passed, maxStepsPerPicture);
    }
}

void Engine::Step() {
    if (quit) return;
    if (!inBackground) ++Time::frame;
    while (const auto event = device.PollEvent()) Receive(*event);
    if (!inBackground) RunFrame();
    if (!quitRequested) return;
    quit = true;
    if (!inBackground) SceneTree::NotifyFocus(false);
}

void Engine::Receive(const device::InputEvent& event) {
    using Type = device::InputEvent::Type;
    switch (event.type) {
        case Type::Background:
        case Type::Foreground:
            return SetBackground(event.type == Type::Background);
        case Type::ReminderClicked:
            openingReminder = event.reminderId;
            return;
        case Type::Quit:
            return Quit();
        default:
            if (!inBackground) Input::Dispatch(event);
    }
}

void Engine::SetBackground(bool background) {
    if (std::exchange(inBackground, background) == background) return;
    if (background) {
        openingReminder = 0;
        Input::Cancel();
        SceneTree::NotifyFocus(false);
        SceneTree::NotifyPause(true);
    } else {
        SceneTree::NotifyPause(false);
        SceneTree::NotifyFocus(true);
    }
}

void Engine::RunFrame() {
    // Before the new scene is made, so that what it prepares is kept.
    if (SceneTree::IsLoadPending()) device.GetRenderer().EvictUnused();
    SceneTree::RunPendingLoad();
    OnFrameBegin.Raise();
    SceneTree::RunStarts();
    SceneTree::RunUpdates();
    tasks::Step();
    tweens::Step();
    Collider::StepAll();
    // What was made or shown during this frame starts before it is first seen.
    SceneTree::RunStarts();
    ArrangeNow(SceneTree::Root());
    const bool endOfFrameTasksRan = tasks::StepEndOfFrame();
    arrangedByStep = !SceneTree::RunDestroys() && !endOfFrameTasksRan;
}

const device::DrawList& Engine::Draw() {
    // Again, for what end-of-frame tasks and anyone since have changed.
    ArrangeNow(SceneTree::Root());
    Collect();
    return drawList;
}

bool Engine::Show() {
    if (!std::exchange(arrangedByStep, false)) ArrangeNow(SceneTree::Root());
    device::Renderer& renderer = device.GetRenderer();
    // An unchanged list may still have to be drawn: the window may have lost its picture, or a page come in.
    return (Collect() || renderer.MustDraw(drawList)) && renderer.Present(drawList);
}

Engine::Sources Engine::CurrentSources() const {
    return {Object::Revision(), Camera::WorldToScreen(), device.GetFonts().Generation()};
}

bool Engine::Collect() {
    // Taken before drawing: a text that starts a new glyph page while it is drawn has the next frame drawn again.
    const Sources sources = CurrentSources();
    if (sources == drawnFrom) return false;
    drawList.Clear();
    collector.Gather();
    collector.Draw(drawList, sources.glyphGeneration);
    drawnFrom = sources;
    return true;
}

}  // namespace gw
