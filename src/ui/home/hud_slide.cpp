/*
 * Remembers where the layout put the part, then answers two shared events: one jumps to the shown
 * or hidden place, the other slides to the shown one.
 */
#include "ui/home/hud_slide.hpp"

#include "core/app/game_controller.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/layout/attributes.hpp"
#include "ui/panels/full_size_panel_manager.hpp"

namespace gw {

void HudSlide::Configure(const Attributes& attributes) {
    attributes.Read("hidden-pos", hiddenPos);
}

void HudSlide::OnCreate() {
    shownPos = GetObject()->Position();
    FullSizePanelManager::AnimShowAllUI.Subscribe(this, &HudSlide::AnimShowUI);
    FullSizePanelManager::DisplayAllUI.Subscribe(this, &HudSlide::DisplayUI);
}

void HudSlide::AnimShowUI() {
    Tween::KillAll(GetObject());
    TweenManager::TweenMoveAnchorVelocity(GetObject(), shownPos, GameController::speedUI);
}

void HudSlide::DisplayUI(bool shown) {
    // A slide still running would go on moving the part away from the position set next.
    Tween::KillAll(GetObject());
    GetObject()->SetPosition(shown ? shownPos : hiddenPos);
}

}  // namespace gw
