#include "core/toolbox/tween_manager.hpp"

#include <algorithm>
#include <vector>

#include "platform/device/utf8.hpp"
#include "platform/engine/canvas/image.hpp"
#include "platform/engine/canvas/text.hpp"
#include "platform/engine/random.hpp"

namespace gw::TweenManager {
namespace {

/// Ends on `to` exactly.
template <class T>
T Mix(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

/// `field` is a member of `target`, so the two go together.
template <class T>
Tween TweenField(const Tracked* target, T& field, T to, float duration, Clock clock) {
    return Tween::Start(target, duration, clock, [&field, from = field, to](float t) { field = Mix(from, to, t); });
}

/// Runs steps one after another, each as the tween of the one before completes.
void Chain(std::vector<std::function<Tween()>> steps, Action onDone) {
    if (steps.empty()) return Call(onDone);
    const Tween first = steps.front()();
    steps.erase(steps.begin());
    first.OnComplete([steps = std::move(steps), onDone = std::move(onDone)] { Chain(steps, onDone); });
}

}  // namespace

Tween TweenFillImageTime(Image* image, float to, float duration, Clock clock) {
    return Tween::Start(image, duration, clock,
                        [=, from = image->FillAmount()](float t) { image->SetFillAmount(Mix(from, to, t)); });
}

Tween TweenFillImageVelocity(Image* image, float to, float velocity, Clock clock) {
    return TweenFillImageTime(image, to, std::abs(to - image->FillAmount()) / velocity, clock);
}

Tween TweenChangeAlpha(Visual* visual, float to, float duration, Clock clock) {
    return TweenField(visual, visual->color.a, to, duration, clock);
}

Tween TweenColor(Visual* visual, Color to, float duration, Clock clock) {
    return Tween::Start(visual, duration, clock,
                        [=, from = visual->color](float t) { visual->color = t == 1 ? to : Color::Lerp(from, to, t); });
}

Tween TweenOpacity(Object* object, float to, float duration, Clock clock) {
    return TweenField(object, object->opacity, to, duration, clock);
}

Tween TweenRunTextTime(Text* text, const std::string& content, float duration, Clock clock) {
    text->SetText(content);
    text->visibleCharacters = 0;
    const auto length = static_cast<float>(text->CharacterCount());
    const auto type = [=](float t) {
        text->visibleCharacters = t == 1 ? Text::allCharacters : SaturateToInt(length * t);
    };
    return Tween::Start(text, duration, clock, type).SetEase(Ease::Linear);
}

Tween TweenRunTextVelocity(Text* text, const std::string& content, float secondPerLetter, Clock clock) {
    return TweenRunTextTime(text, content, static_cast<float>(utf8::Length(content)) * secondPerLetter, clock);
}

Tween TweenScale(Object* object, Vec2 to, float duration, Clock clock) {
    return TweenField(object, object->scale, to, duration, clock);
}

Tween TweenScale(Object* object, float to, float duration, Clock clock) {
    return TweenScale(object, Vec2(to), duration, clock);
}

Tween TweenScaleY(Object* object, float to, float duration, Clock clock) {
    return TweenField(object, object->scale.y, to, duration, clock);
}

Tween TweenScaleVelocity(Object* object, float to, float velocity, Clock clock) {
    return TweenScale(object, to, std::abs(to - object->scale.x) / velocity, clock);
}

Tween TweenSizeDelta(Object* object, Vec2 to, float duration, Clock clock) {
    return TweenField(object, object->sizeDelta, to, duration, clock);
}

Tween TweenSizeDeltaY(Object* object, float to, float duration, Clock clock) {
    return TweenField(object, object->sizeDelta.y, to, duration, clock);
}

Tween TweenMoveTime(Object* object, Vec2 to, float duration, Clock clock) {
    return TweenMoveAnchorTime(object, object->PositionAt(to), duration, clock);
}

Tween TweenMoveVelocity(Object* object, Vec2 to, float velocity, Clock clock) {
    return TweenMoveTime(object, to, glm::distance(object->WorldPosition(), to) / velocity, clock);
}

Tween TweenMoveVelocityX(Object* object, float to, float velocity, Clock clock) {
    const Vec2 from = object->WorldPosition();
    return TweenMoveAnchorTimeX(object, object->PositionAt({to, from.y}).x, std::abs(to - from.x) / velocity, clock);
}

Tween TweenJumpTime(Object* object, Vec2 to, float jumpPower, int numJump, float duration, Clock clock) {
    const Vec2 end = object->PositionAt(to);
    const Vec2 lift = object->PositionAt(to + Vec2{0, jumpPower}) - end;
    const auto hop = [=, start = object->position](float t) {
        const float phase = glm::fract(t * static_cast<float>(numJump));
        object->position = Mix(start, end, t) + lift * (4 * phase * (1 - phase));
    };
    return Tween::Start(object, duration, clock, hop).SetEase(Ease::Linear);
}

Tween TweenJumpVelocity(Object* object, Vec2 to, float jumpPower, int numJump, float velocity, Clock clock) {
    return TweenJumpTime(object, to, jumpPower, numJump, glm::distance(object->WorldPosition(), to) / velocity, clock);
}

Tween TweenMoveAnchorTime(Object* object, Vec2 to, float duration, Clock clock) {
    return TweenField(object, object->position, to, duration, clock);
}

Tween TweenMoveAnchorVelocity(Object* object, Vec2 to, float velocity, Clock clock) {
    return TweenMoveAnchorTime(object, to, glm::distance(object->position, to) / velocity, clock);
}

Tween TweenMoveAnchorTimeX(Object* object, float to, float duration, Clock clock) {
    return TweenField(object, object->position.x, to, duration, clock);
}

Tween TweenMoveAnchorVelocityX(Object* object, float to, float velocity, Clock clock) {
    return TweenMoveAnchorTimeX(object, to, std::abs(to - object->position.x) / velocity, clock);
}

Tween TweenMoveAnchorTimeY(Object* object, float to, float duration, Clock clock) {
    return TweenField(object, object->position.y, to, duration, clock);
}

Tween TweenMoveAnchorVelocityY(Object* object, float to, float velocity, Clock clock) {
    return TweenMoveAnchorTimeY(object, to, std::abs(to - object->position.y) / velocity, clock);
}

Tween TweenRotate(Object* object, float to, float duration, RotateMode mode, Clock clock) {
    if (mode == RotateMode::Add) to += object->rotation;
    if (mode == RotateMode::Shortest) object->rotation = to + std::remainder(object->rotation - to, 360.0f);
    return TweenField(object, object->rotation, to, duration, clock);
}

Tween Shake(Object* object, float duration, float strength, int vibrato, float randomness, bool fadeOut, Clock clock) {
    const int jolts = std::max(2, SaturateToInt(duration * static_cast<float>(vibrato)));
    std::vector<Vec2> path(jolts + 1, object->position);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < jolts; ++i) {
        const float fade = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1;
        path[i] += Direction(angle) * strength * fade;
        angle += 180 + Random::Range(-randomness, randomness);
    }
    const auto follow = [=](float t) {
        const float along = t * static_cast<float>(jolts);
        const int leg = std::min(SaturateToInt(along), jolts - 1);
        object->position = Mix(path[leg], path[leg + 1], along - static_cast<float>(leg));
    };
    return Tween::Start(object, duration, clock, follow).SetEase(Ease::Linear);
}

void ScaleBlinkEffect(Object* object, Action onScale) {
    constexpr float velocity = 2;
    TweenScaleVelocity(object, 1.2f, velocity).OnComplete([=] {
        Call(onScale);
        TweenScaleVelocity(object, 1, velocity);
    });
}

void BlinkImage(Visual* visual, bool loop, Action onDone, Clock clock) {
    const auto fade = [=](float alpha) { return [=] { return TweenChangeAlpha(visual, alpha, 0.5f, clock); }; };
    visual->color.a = 0;
    Chain({fade(1), fade(0)}, [=] { loop ? BlinkImage(visual, loop, onDone, clock) : Call(onDone); });
}

void SwingObj(Object* object, float angle, float time, Action onDone) {
    const auto turn = [=](float to, float seconds) {
        return [=] { return TweenRotate(object, to, seconds, RotateMode::Shortest).SetEase(Ease::InOutSine); };
    };
    Chain({turn(angle, time / 2), turn(-angle, time), turn(angle, time), turn(-angle, time), turn(0, time / 2)},
          std::move(onDone));
}

void ShowCard(Object* bgCard, Object* card, Action onDone) {
    const auto scale = [](Object* object, Vec2 to, float seconds) {
        return [=] { return TweenScale(object, to, seconds); };
    };
    bgCard->scale = Vec2(0.5f);
    card->scale = Vec2(1);
    Chain({scale(bgCard, Vec2(2.5f), 0.2f), scale(bgCard, Vec2(2.3f), 0.2f), scale(bgCard, Vec2(1.5f), 0.1f)},
          std::move(onDone));
    Chain({scale(card, {-1, 1}, 0.2f), scale(card, {1, 1}, 0.2f)}, {});
}

void ScaleOpen(Object* panel, Action onDone) {
    panel->SetActive(true);
    panel->takesInput = true;
    panel->scale = Vec2(0.95f);
    TweenScale(panel, 1, 0.05f).OnComplete(std::move(onDone));
}

void ScaleOff(Object* panel, Action onDone) {
    panel->takesInput = false;
    panel->scale = Vec2(1);
    TweenScale(panel, 0.7f, 0.1f).OnComplete([=] {
        panel->scale = Vec2(1);
        panel->takesInput = true;
        panel->SetActive(false);
        Call(onDone);
    });
}

void Rotate(Object* object, float timePerSpin, Clock clock) {
    object->rotation = std::fmod(object->rotation, 360.0f);
    TweenRotate(object, -360, timePerSpin, RotateMode::Add, clock).SetEase(Ease::Linear).OnComplete([=] {
        Rotate(object, timePerSpin, clock);
    });
}

}  // namespace gw::TweenManager
