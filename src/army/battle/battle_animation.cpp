/*
 * Plays frame animations through Master::PlayAnimationFPS on the game clock, as a loop, a single
 * pass, a flash or an attack.
 */
#include "army/battle/battle_animation.hpp"

#include <algorithm>

#include "core/toolbox/routines.hpp"

namespace gw::BattleAnimation {

Task Loop(PictureVisual* target, const Frames& frames, float fps) {
    return Master::PlayAnimationFPS(target, frames, fps, {.isLoop = true, .clock = Clock::Game});
}

Task Once(PictureVisual* target, const Frames& frames, float fps, OnFrame onFrame) {
    return Master::PlayAnimationFPS(target, frames, fps, {.clock = Clock::Game, .onRun = std::move(onFrame)});
}

// The parameters are held by value because the coroutine is suspended while the frames play, and
// references to the caller's objects could dangle by then.
Task Flash(Handle<PictureVisual> target, Frames frames, float fps, OnFrame onFrame) {
    target->SetActive(true);
    co_await Once(target, frames, fps, onFrame);
    target->SetActive(false);
}

Task Attack(PictureVisual* target, const Frames& frames, float attackTime, OnFrame onFrame) {
    // 12 frames in an attack time of 0.5 need 24 frames a second. The default rate is the lower
    // limit, so a slow attack isn't stretched. `attackTime` must be above zero.
    const float fps = std::max(GameController::fPS, static_cast<float>(frames.size()) / attackTime);
    return Once(target, frames, fps, std::move(onFrame));
}

}  // namespace gw::BattleAnimation
