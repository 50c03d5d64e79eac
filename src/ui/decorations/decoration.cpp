#include "ui/decorations/decoration.hpp"

#include "core/app/game_controller.hpp"
#include "core/toolbox/routines.hpp"
#include "platform/engine/render/sprite.hpp"

namespace gw {

void Decoration::OnCreate() {
    image = Find<Sprite>("image");
}

void Decoration::Animate(std::string_view frames) {
    Animate(frames, GameController::fPS);
}

void Decoration::Animate(std::string_view frames, float fps) {
    animation.Stop();
    animation = StartTask(Master::PlayAnimationFPS(image, LoadFrames(frames), fps, {.isLoop = true}));
}

Tween Decoration::MoveTo(Vec2 to, float velocity) {
    Object* body = image->GetObject();
    const Vec2 from = body->Position();
    const auto place = [body, from, to](float progress) {
        body->SetPosition(glm::mix(from, to, progress));
        Master::SortOnMap(body);
    };
    return Tween::Start(body, glm::distance(from, to) / velocity, Clock::Real, place).SetEase(Ease::Linear);
}

}  // namespace gw
