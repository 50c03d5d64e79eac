#include "missions/guides/guide.hpp"

#include <algorithm>

#include "core/toolbox/routines.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/layout/layout.hpp"
#include "platform/engine/render/sprite.hpp"
#include "ui/camera/camera_controller.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/input/click_2d_item.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {
namespace {

/// What a tap on a place opens: its picture that is shown, a building or the site on its plot.
Click2dItem* ShownPart(Object* place) {
    const auto parts = place->GetAll<Click2dItem>();
    const auto shown = std::ranges::find_if(parts, [](auto* part) { return part->IsActive() && part->interactable; });
    return shown != parts.end() ? *shown : nullptr;
}

/// The middle of a place's shown picture, in the world. Its foot may stand behind a neighbour's roof.
Vec2 MiddleOf(Object* place) {
    const Click2dItem* part = ShownPart(place);
    if (!part) return place->ToWorld().Bounds(place->LocalRect()).Center();
    for (const Sprite* sprite : part->GetObject()->GetAll<Sprite>()) {
        if (sprite->IsActive() && sprite->tappable)
            return sprite->GetObject()->ToWorld().Bounds(sprite->Bounds()).Center();
    }
    return place->WorldPosition();
}

}  // namespace

Guide::~Guide() {
    if (shown == this) shown = nullptr;
}

void Guide::Begin(Object* newTarget) {
    SetOff();
    if (shown) shown->SetOff();
    shown = this;
    OnGuiding.Raise(true);
    target = newTarget;
    timer = host->StartTask(Master::WaitAndDoIE(timeAutoTurnOffGuide, [this] { SetOff(); }));
}

Guide& Guide::PointInCity(Object* place, bool onPlot) {
    Begin(place);
    FullSizePanelManager::Back(false);
    const Vec2 position = place->WorldPosition();
    const Action arrive = host->Guard([this, place, onPlot] {
        // The step may have ended while the camera was on its way.
        if (target == place && !ring) ShowRing(onPlot);
    });
    // Zoomed in, the view can come closer to the edge of the map.
    CameraController::SetFocusCam(
        position, [=] { CameraController::MoveMap(position, CameraController::focusVelocity, arrive); });
    return *this;
}

Guide& Guide::PointOnMap(Object* widget) {
    Begin(widget);
    ShowRing(true);
    // The ring follows the corner as the widget grows with its content. The tip, below and left of the ring's middle,
    // then stays on the corner while the finger bobs.
    ring->SetAnchor({0, 0});
    ring->SetPosition(Vec2(cornerInset));
    return *this;
}

void Guide::ShowRing(bool onPlot) {
    ring = Instantiate("missions/guide_ring", target);
    // In world units, also below a widget in the world.
    ring->SetScale(Vec2(1 / glm::length(target->ToWorld().x)));
    if (!onPlot) ring->SetWorldPosition(MiddleOf(target));
    NoticeEffectManager::SetFingerPointerWS(ring);
    ring->Find<Button>("ringTaps")->SetOnClick(host.Get(), [place = target] {
        if (Click2dItem* part = ShownPart(place)) return part->OnClick.Raise();
        if (auto* button = place->Get<Button>()) button->Click();
    });
}

Guide& Guide::PointAt(const Component* widget) {
    Begin(widget->GetObject());
    NoticeEffectManager::SetFingerPointerCV(target);
    return *this;
}

void Guide::SetOff() {
    if (!target) return;
    timer.Stop();
    for (const Subscription& ending : std::exchange(endings, {})) ending.End();
    NoticeEffectManager::SetOffFingerPointerCV(target);
    if (ring) {
        NoticeEffectManager::SetOffFingerPointerWS(ring);
        ring->Destroy();
    }
    ring = nullptr;
    target = nullptr;
    if (shown != this) return;
    shown = nullptr;
    OnGuiding.Raise(false);
}

}  // namespace gw
