#include "ui/home/hud_slide.hpp"

#include "core/app/game_controller.hpp"
#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/layout/attributes.hpp"

namespace gw {

void HudSlide::Configure(const Attributes& attributes) {
    attributes.Read("hidden-pos", hiddenPos);
}

void HudSlide::OnCreate() {
    shownPos = GetObject()->position;
}

void HudSlide::AnimShowUI() {
    Tween::KillAll(GetObject());
    TweenManager::TweenMoveAnchorVelocity(GetObject(), shownPos, GameController::speedUI).OnComplete([this] {
        OnArrive.Raise();
    });
}

void HudSlide::AnimHideUI() {
    Tween::KillAll(GetObject());
    TweenManager::TweenMoveAnchorVelocity(GetObject(), hiddenPos, GameController::speedUI);
}

void HudSlide::DisplayUI(bool shown) {
    Tween::KillAll(GetObject());
    GetObject()->position = shown ? shownPos : hiddenPos;
}

}  // namespace gw
