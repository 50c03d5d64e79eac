/*
 * Builds motions by giving `Tween::Start` a function that maps progress from 0 to 1 onto a
 * property. The velocity variants turn a distance into a duration and pass it to their timed
 * partner, and most single properties go through `TweenField`, with the start value read at the
 * call. Longer effects are strung together by completion callbacks, either directly or through
 * `Chain`.
 */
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
    // The float sum can miss `to` by a rounding error, so a `t` of 1 returns it directly.
    return t == 1 ? to : from + (to - from) * t;
}

/// Moves a value of `target` from where it is to `to`, through its setter.
template <class Target, class T, class Setter>
Tween TweenField(Target* target, T from, T to, float duration, Clock clock, Setter set) {
    return Tween::Start(target, duration, clock, [=](float t) { (target->*set)(Mix(from, to, t)); });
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
    // Going from 0.2 to 1 at a velocity of 0.4 takes 2 seconds. The velocity must be above 0, here
    // and in the other velocity variants.
    return TweenFillImageTime(image, to, std::abs(to - image->FillAmount()) / velocity, clock);
}

Tween TweenChangeAlpha(Visual* visual, float to, float duration, Clock clock) {
    return TweenField(visual, visual->GetColor().a, to, duration, clock, &Visual::SetAlpha);
}

Tween TweenColor(Visual* visual, Color to, float duration, Clock clock) {
    return Tween::Start(visual, duration, clock, [=, from = visual->GetColor()](float t) {
        visual->SetColor(t == 1 ? to : Color::Lerp(from, to, t));
    });
}

Tween TweenOpacity(Object* object, float to, float duration, Clock clock) {
    return TweenField(object, object->Opacity(), to, duration, clock, &Object::SetOpacity);
}

Tween TweenRunTextTime(Text* text, const std::string& content, float duration, Clock clock) {
    // The content must be set before its characters are counted, and hiding them at once keeps the
    // whole text from showing before the first step.
    text->SetText(content);
    text->SetVisibleCharacters(0);
    const auto length = static_cast<float>(text->CharacterCount());
    const auto type = [=](float t) {
        // Ten characters at a `t` of 0.25 show 2. The end switches to the show-all value instead
        // of a count.
        text->SetVisibleCharacters(t == 1 ? Text::allCharacters : SaturateToInt(length * t));
    };
    return Tween::Start(text, duration, clock, type).SetEase(Ease::Linear);
}

Tween TweenRunTextVelocity(Text* text, const std::string& content, float secondPerLetter, Clock clock) {
    // The duration is set by the length of `content`: 20 letters at 0.05 seconds each take 1
    // second.
    return TweenRunTextTime(text, content, static_cast<float>(utf8::Length(content)) * secondPerLetter, clock);
}

Tween TweenScale(Object* object, Vec2 to, float duration, Clock clock) {
    return TweenField(object, object->Scale(), to, duration, clock, &Object::SetScale);
}

Tween TweenScale(Object* object, float to, float duration, Clock clock) {
    return TweenScale(object, Vec2(to), duration, clock);
}

Tween TweenScaleY(Object* object, float to, float duration, Clock clock) {
    return TweenField(object, object->Scale().y, to, duration, clock, &Object::SetScaleY);
}

Tween TweenScaleVelocity(Object* object, float to, float velocity, Clock clock) {
    // Only the x scale sets the duration; y arrives in the same time, whatever its own distance.
    return TweenScale(object, to, std::abs(to - object->Scale().x) / velocity, clock);
}

Tween TweenSizeDelta(Object* object, Vec2 to, float duration, Clock clock) {
    return TweenField(object, object->SizeDelta(), to, duration, clock, &Object::SetSizeDelta);
}

Tween TweenSizeDeltaY(Object* object, float to, float duration, Clock clock) {
    return TweenField(object, object->SizeDelta().y, to, duration, clock, &Object::SetSizeDeltaY);
}

Tween TweenMoveTime(Object* object, Vec2 to, float duration, Clock clock) {
    return TweenMoveAnchorTime(object, object->PositionAt(to), duration, clock);
}

Tween TweenMoveVelocity(Object* object, Vec2 to, float velocity, Clock clock) {
    // Speed is measured in world units, so the distance is taken between world positions before
    // the target is converted to the parent's space.
    return TweenMoveTime(object, to, glm::distance(object->WorldPosition(), to) / velocity, clock);
}

Tween TweenMoveVelocityX(Object* object, float to, float velocity, Clock clock) {
    const Vec2 from = object->WorldPosition();
    // Converting a point needs both coordinates, so the present y fills in and only the resulting
    // x is used.
    return TweenMoveAnchorTimeX(object, object->PositionAt({to, from.y}).x, std::abs(to - from.x) / velocity, clock);
}

Tween TweenJumpTime(Object* object, Vec2 to, float jumpPower, int numJump, float duration, Clock clock) {
    const Vec2 end = object->PositionAt(to);
    // The difference of two converted points turns the world height into the parent's space and
    // cancels the parent's own offset.
    const Vec2 lift = object->PositionAt(to + Vec2{0, jumpPower}) - end;
    const auto hop = [=, start = object->Position()](float t) {
        // Each hop is a parabola that peaks at 1 in its middle. With 2 hops, a `t` of 0.25 gives
        // phase 0.5 and full height, while 0.5 and 1 give phase 0, on the ground.
        const float phase = glm::fract(t * static_cast<float>(numJump));
        object->SetPosition(Mix(start, end, t) + lift * (4 * phase * (1 - phase)));
    };
    return Tween::Start(object, duration, clock, hop).SetEase(Ease::Linear);
}

Tween TweenJumpVelocity(Object* object, Vec2 to, float jumpPower, int numJump, float velocity, Clock clock) {
    return TweenJumpTime(object, to, jumpPower, numJump, glm::distance(object->WorldPosition(), to) / velocity, clock);
}

Tween TweenMoveAnchorTime(Object* object, Vec2 to, float duration, Clock clock) {
    return TweenField(object, object->Position(), to, duration, clock, &Object::SetPosition);
}

Tween TweenMoveAnchorVelocity(Object* object, Vec2 to, float velocity, Clock clock) {
    return TweenMoveAnchorTime(object, to, glm::distance(object->Position(), to) / velocity, clock);
}

Tween TweenMoveAnchorTimeX(Object* object, float to, float duration, Clock clock) {
    return TweenField(object, object->Position().x, to, duration, clock, &Object::SetPositionX);
}

Tween TweenMoveAnchorVelocityX(Object* object, float to, float velocity, Clock clock) {
    return TweenMoveAnchorTimeX(object, to, std::abs(to - object->Position().x) / velocity, clock);
}

Tween TweenMoveAnchorTimeY(Object* object, float to, float duration, Clock clock) {
    return TweenField(object, object->Position().y, to, duration, clock, &Object::SetPositionY);
}

Tween TweenMoveAnchorVelocityY(Object* object, float to, float velocity, Clock clock) {
    return TweenMoveAnchorTimeY(object, to, std::abs(to - object->Position().y) / velocity, clock);
}

Tween TweenRotate(Object* object, float to, float duration, RotateMode mode, Clock clock) {
    if (mode == RotateMode::Add) to += object->Rotation();
    // Shifts the present angle by whole turns to within 180 degrees of the target, which looks the
    // same. From 350 to 10 it becomes -10, so the turn is 20 degrees, not 340. This must precede
    // the read of the start angle below.
    if (mode == RotateMode::Shortest) object->SetRotation(to + std::remainder(object->Rotation() - to, 360.0f));
    return TweenField(object, object->Rotation(), to, duration, clock, &Object::SetRotation);
}

// Walks a path of random points around the present position, with both ends at that position. Half
// a second at a `vibrato` of 10 makes 5 legs and 4 displaced points, which fade by factors of 1,
// 0.8, 0.6 and 0.4.
Tween Shake(Object* object, float duration, float strength, int vibrato, float randomness, bool fadeOut, Clock clock) {
    // Two legs are the least that leave one displaced point between the fixed ends.
    const int jolts = std::max(2, SaturateToInt(duration * static_cast<float>(vibrato)));
    std::vector<Vec2> path(jolts + 1, object->Position());
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < jolts; ++i) {
        const float fade = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1;
        path[i] += Direction(angle) * strength * fade;
        // Half a turn sends the next jolt to the opposite side; a `randomness` of 90 spreads that
        // turn from 90 to 270 degrees.
        angle += 180 + Random::Range(-randomness, randomness);
    }
    const auto follow = [=](float t) {
        const float along = t * static_cast<float>(jolts);
        // At a `t` of 1 the position equals `jolts`, so the limit keeps `leg + 1` inside the path
        // and ends on its last point.
        const int leg = std::min(SaturateToInt(along), jolts - 1);
        object->SetPosition(Mix(path[leg], path[leg + 1], along - static_cast<float>(leg)));
    };
    return Tween::Start(object, duration, clock, follow).SetEase(Ease::Linear);
}

void ScaleBlinkEffect(Object* object, Action onScale) {
    constexpr float velocity = 2;
    // From a scale of 1 this takes 0.1 seconds, and so does the way back.
    TweenScaleVelocity(object, 1.2f, velocity).OnComplete([=] {
        Call(onScale);
        TweenScaleVelocity(object, 1, velocity);
    });
}

void BlinkImage(Visual* visual, bool loop, Action onDone, Clock clock) {
    const auto fade = [=](float alpha) { return [=] { return TweenChangeAlpha(visual, alpha, 0.5f, clock); }; };
    visual->SetAlpha(0);
    // While looping, each pass starts a fresh chain from alpha 0 and `onDone` is not called.
    Chain({fade(1), fade(0)}, [=] { loop ? BlinkImage(visual, loop, onDone, clock) : Call(onDone); });
}

void SwingObj(Object* object, float angle, float time, Action onDone) {
    const auto turn = [=](float to, float seconds) {
        return [=] { return TweenRotate(object, to, seconds, RotateMode::Shortest).SetEase(Ease::InOutSine); };
    };
    // The first and last turns cover half the arc in half the time, which keeps the rhythm even.
    // Keep `angle` below 90: beyond that, the shortest way between the two sides no longer passes
    // through 0.
    Chain({turn(angle, time / 2), turn(-angle, time), turn(angle, time), turn(-angle, time), turn(0, time / 2)},
          std::move(onDone));
}

void ShowCard(Object* bgCard, Object* card, Action onDone) {
    const auto scale = [](Object* object, Vec2 to, float seconds) {
        return [=] { return TweenScale(object, to, seconds); };
    };
    bgCard->SetScale(Vec2(0.5f));
    card->SetScale(Vec2(1));
    Chain({scale(bgCard, Vec2(2.5f), 0.2f), scale(bgCard, Vec2(2.3f), 0.2f), scale(bgCard, Vec2(1.5f), 0.1f)},
          std::move(onDone));
    // Scaling x to -1 and back mirrors the card through zero width. This chain lasts 0.4 seconds
    // against the background's 0.5, so `onDone` hangs on the longer one.
    Chain({scale(card, {-1, 1}, 0.2f), scale(card, {1, 1}, 0.2f)}, {});
}

void ScaleOpen(Object* panel, Action onDone) {
    panel->SetActive(true);
    // A closing that was killed midway never ran its callback and left input off, so opening turns
    // it on again.
    panel->SetTakesInput(true);
    panel->SetScale(Vec2(0.95f));
    TweenScale(panel, 1, 0.05f).OnComplete(std::move(onDone));
}

void ScaleOff(Object* panel, Action onDone) {
    panel->SetTakesInput(false);
    panel->SetScale(Vec2(1));
    TweenScale(panel, 0.7f, 0.1f).OnComplete([=] {
        // Scale and input are restored before the panel is hidden, ready for the next opening, and
        // `onDone` runs when it is already inactive.
        panel->SetScale(Vec2(1));
        panel->SetTakesInput(true);
        panel->SetActive(false);
        Call(onDone);
    });
}

void Rotate(Object* object, float timePerSpin, Clock clock) {
    // Dropping whole turns looks the same and keeps the angle from growing with each spin, which
    // would cost float precision: 30 turns to -330, then to -690, which is cut back to -330.
    object->SetRotation(std::fmod(object->Rotation(), 360.0f));
    TweenRotate(object, -360, timePerSpin, RotateMode::Add, clock).SetEase(Ease::Linear).OnComplete([=] {
        Rotate(object, timePerSpin, clock);
    });
}

}  // namespace gw::TweenManager
