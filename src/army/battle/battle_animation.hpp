#pragma once

#include <functional>

#include "core/app/game_controller.hpp"
#include "platform/engine/render/visual.hpp"

/// Frame animations in game time, so that they follow the battle's speed and stop under a dialog.
namespace gw::BattleAnimation {

using OnFrame = std::function<void(int)>;

Task Loop(PictureVisual* target, const Frames& frames, float fps = GameController::fPS);
/// Leaves the last frame showing.
Task Once(PictureVisual* target, const Frames& frames, float fps = GameController::fPS, OnFrame onFrame = {});
/// Shows the target's object for one pass.
Task Flash(Handle<PictureVisual> target, Frames frames, float fps = GameController::fPS, OnFrame onFrame = {});
/// One pass, hurried if it would not end before the next attack.
Task Attack(PictureVisual* target, const Frames& frames, float attackTime, OnFrame onFrame);

}  // namespace gw::BattleAnimation
