/*
 * Fades one hole object in and out, and closes it on a press or a scene change. Whether the hole
 * takes input also tells a shown hole from one that is already fading out. Each change kills the
 * running fade first, so the callback of an interrupted one never runs.
 */
#include "ui/camera/focus_panel_manager.hpp"

#include "core/scenes/load_scene_manager.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/input/input.hpp"
#include "platform/engine/render/picture.hpp"
#include "ui/camera/camera_controller.hpp"

namespace gw {
namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float objectHoleSide = 1200;
constexpr float objectHoleLift = 150;

/// Whether an object stands on a screen canvas that is drawn in front of an order.
bool IsInFrontOf(const Object* object, int order) {
    std::optional<int> own;
    // The nearest order up the tree is compared at the first screen canvas. Without such a canvas,
    // or for null, the answer is false, and an order that was never set counts as lower than any.
    for (; object; object = object->Parent()) {
        if (!own) own = object->GetOrder();
        if (object->IsScreen()) return own > order;
    }
    return false;
}

}  // namespace

void FocusPanelManager::OnCreate() {
    focusPanel = Find("focusPanel");
    Input::OnAnyPress.Subscribe(this, &FocusPanelManager::OnPress);
    LoadSceneManager::OnMiddleLoadScene.Subscribe(this, &FocusPanelManager::HideAtOnce);
}

void FocusPanelManager::SetFocusDarkPanel(Vec2 pos, Vec2 vtNeo, float height, float width, Action onDone) {
    Object* hole = Instance->focusPanel;
    Tween::KillAll(hole);
    hole->SetAnchor(vtNeo);
    hole->SetPosition(pos);
    // Divided by the scale so that the hole measures as asked once scaled: 1200 at a scale of 2 is
    // set as 600.
    hole->SetSize(Vec2{width, height} / hole->Scale());
    hole->SetOpacity(0);
    hole->SetTakesInput(true);
    hole->SetActive(true);
    TweenManager::TweenOpacity(hole, 1, fadeSeconds).OnComplete(std::move(onDone));
}

void FocusPanelManager::SetOffFocusDarkPanel(Action onDone) {
    if (!IsShown()) return;
    Object* hole = Instance->focusPanel;
    Tween::KillAll(hole);
    hole->SetTakesInput(false);
    TweenManager::TweenOpacity(hole, 0, fadeSeconds).OnComplete([hole, onDone] {
        // Hidden before the callback, which may open the hole again.
        hole->SetActive(false);
        Call(onDone);
    });
}

void FocusPanelManager::SetFocusObject(Vec2 focusedObjPos, Action onDone, int deltaHigh) {
    const auto shift = static_cast<float>(deltaHigh);
    // The camera goes up by the shift and the hole down by it, to stay over the object: a shift of
    // 50 puts it at 150 - 50 = 100. The zoom and the fade-in run side by side, and `onDone` waits
    // for the fade alone.
    CameraController::MoveMap(focusedObjPos + Vec2{0, shift / pixelsPerUnit}, CameraController::focusVelocity, [=] {
        CameraController::ZoomCameraSize(CameraController::CamZoomMin());
        SetFocusDarkPanel({0, objectHoleLift - shift}, Vec2(0.5f), objectHoleSide, objectHoleSide, onDone);
    });
}

void FocusPanelManager::OnPress(const Object* pressed) {
    // A fade-out that is under way keeps its callback.
    if (focusPanel->TakesInput() && !IsInFrontOf(pressed, GetObject()->GetOrder().value_or(0))) SetOffFocusDarkPanel();
}

void FocusPanelManager::HideAtOnce() {
    Tween::KillAll(focusPanel);
    focusPanel->SetActive(false);
}

}  // namespace gw
