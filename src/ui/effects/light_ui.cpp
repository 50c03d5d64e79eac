/*
 * A looping task hides the strip, waits, then moves it from beyond the left edge to beyond the
 * right one until the component is disabled.
 */
#include "ui/effects/light_ui.hpp"

#include "core/toolbox/tween_manager.hpp"
#include "platform/engine/layout/attributes.hpp"

namespace gw {
namespace {

constexpr float sweepSpeedUp = 1.5f;

}  // namespace

void LightUI::Configure(const Attributes& attributes) {
    attributes.Read("pause", cycleTime);
    attributes.Read("velocity", velocity);
}

void LightUI::OnDisable() {
    StopAllTasks();
    Tween::KillAll(Find("strip"));
}

Task LightUI::Move() {
    Object* strip = Find("strip");
    for (;;) {
        strip->SetActive(false);
        co_await RealSeconds(cycleTime);
        // With a rectangle 200 wide and a strip 40 wide, reach is 140, so the strip travels from
        // -140 to 140.
        const float reach = GetObject()->Size().x / 2 + strip->Size().x;
        strip->SetPositionX(-reach);
        strip->SetActive(true);
        co_await TweenManager::TweenMoveAnchorVelocityX(strip, reach, velocity * sweepSpeedUp);
    }
}

}  // namespace gw
