#include "missions/guides/guide.hpp"

#include <algorithm>

#include "core/toolbox/routines.hpp"
#include "platform/engine/canvas/button.hpp"
#include "platform/engine/layout/layout.hpp"
#include "ui/camera/camera_controller.hpp"
#include "ui/effects/notice_effect_manager.hpp"
#include "ui/input/click_2d_item.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {

void Guide::Begin(Object* newTarget) {
    SetOff();
    target = newTarget;
    timer = host->StartTask(Master::WaitAndDoIE(timeAutoTurnOffGuide, [this] { SetOff(); }));
}

Guide& Guide::PointInCity(Object* place) {
    Begin(place);
    FullSizePanelManager::Back(false);
    const Vec2 position = place->WorldPosition();
    const Action arrive = host->Guard([this, place] {
        // The step may have ended while the camera was on its way.
        if (target == place && !ring) ShowRing();
    });
    // Zoomed in, the view can come closer to the edge of the map.
    CameraController::SetFocusCam(
        position, [=] { CameraController::MoveMap(position, CameraController::focusVelocity, arrive); });
    return *this;
}

void Guide::ShowRing() {
    NoticeEffectManager::SetFingerPointerWS(target);
    ring = Instantiate("missions/guide_ring", target);
    ring->Get<Button>()->SetOnClick(host.Get(), [place = target] {
        const auto parts = place->GetAll<Click2dItem>();
        const auto shown =
            std::ranges::find_if(parts, [](auto* part) { return part->IsActive() && part->interactable; });
        if (shown != parts.end()) (*shown)->OnClick.Raise();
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
    NoticeEffectManager::SetOffFingerPointerWS(target);
    NoticeEffectManager::SetOffFingerPointerCV(target);
    if (ring) ring->Destroy();
    ring = nullptr;
    target = nullptr;
}

}  // namespace gw
