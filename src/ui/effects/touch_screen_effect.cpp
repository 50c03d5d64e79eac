/*
 * Each press starts its own task, which borrows a ripple image, plays it at the pressed point for
 * 0.3 seconds and returns it to the pool, so quick presses can overlap.
 */
#include "ui/effects/touch_screen_effect.hpp"

#include "core/toolbox/routines.hpp"
#include "platform/engine/input/input.hpp"

namespace gw {
namespace {

constexpr float rippleSeconds = 0.3f;

}  // namespace

void TouchScreenEffect::OnCreate() {
    Input::OnAnyPress.Subscribe(this, [this] { StartTask(RunEffect(Input::Pointer().position)); });
}

Task TouchScreenEffect::RunEffect(Vec2 screenPoint) {
    Image* ripple = ripples.Take(GetObject());
    ripple->GetObject()->SetScreenPosition(screenPoint);
    Task animation = Master::PlayAnimationTime(ripple, LoadFrames("attention/tap"), rippleSeconds);
    co_await animation;
    ripples.Release(ripple);
}

}  // namespace gw
