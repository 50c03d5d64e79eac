#include "ui/decorations/decoration.hpp"

#include <array>
#include <cmath>

#include "core/app/game_controller.hpp"
#include "core/toolbox/master.hpp"
#include "core/toolbox/routines.hpp"
#include "platform/engine/render/sprite.hpp"

namespace gw {
namespace {

/// How near a height worked out along a walk may come to a step between two orders on the map, in steps, before it is
/// found from the tree instead: far more than the rounding of either.
constexpr float stepMargin = 0.1f;

/// Sorts a body that walks a straight line by its height in the world, as `Master::SortOnMap` does, but finds the
/// height from the tree only near a step between two orders, or after its parent or the tree has changed: otherwise
/// it follows from the progress.
class WalkSorter {
public:
    WalkSorter(Object* body, Vec2 way) : body(body), way(way) {}

    void Sort(float progress) {
        if (Stands()) {
            const float steps = (startY + rise * (progress - startProgress)) * 10;
            if (std::abs(steps - std::round(steps)) > stepMargin) return body->SetOrder(Master::OrderOnMap(steps / 10));
        }
        startY = body->WorldPosition().y;
        body->SetOrder(Master::OrderOnMap(startY));
        startProgress = progress;
        rise = body->Parent()->ToWorld().Vector(way).y;
        span = Object::ChangeSpan();
        shape = Object::ShapeRevision();
        footing = {body->AnchorMin(), body->AnchorMax(), body->Nudge()};
    }

private:
    /// Whether the body's height still goes with the progress as it did when it was last found.
    bool Stands() const {
        return span != 0 && shape == Object::ShapeRevision() && body->Parent()->StandsSince(span) &&
               footing == std::array{body->AnchorMin(), body->AnchorMax(), body->Nudge()};
    }

    Object* body;
    /// In the parent's space, over the whole walk.
    Vec2 way;
    /// When the height was last found from the tree, and what it was.
    float startProgress = 0;
    float startY = 0;
    /// Of the height over the whole walk.
    float rise = 0;
    std::uint64_t span = 0;
    std::uint64_t shape = 0;
    std::array<Vec2, 3> footing;
};

}  // namespace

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
    const auto place = [body, from, to, sorter = WalkSorter(body, to - from)](float progress) mutable {
        body->SetPosition(glm::mix(from, to, progress));
        sorter.Sort(progress);
    };
    return Tween::Start(body, glm::distance(from, to) / velocity, Clock::Real, place).SetEase(Ease::Linear);
}

}  // namespace gw
