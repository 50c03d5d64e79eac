#pragma once

#include <string>

#include "platform/device/geometry.hpp"
#include "platform/engine/time/tween.hpp"

namespace gw {

class Image;
class Object;
class Text;
class Visual;

enum class RotateMode {
    Shortest,
    /// To exactly that angle, however many turns away.
    Beyond360,
    /// By that angle.
    Add,
};

/// The game's motions. Each starts from the property's present value, so set that first to start elsewhere; runs in
/// real time unless told otherwise; and belongs to its first argument, for `Tween::KillAll`. A "velocity" is in units
/// a second.
namespace TweenManager {

Tween TweenFillImageTime(Image* image, float to, float duration, Clock clock = Clock::Real);
Tween TweenFillImageVelocity(Image* image, float to, float velocity, Clock clock = Clock::Real);

/// For an image, a text or a sprite.
Tween TweenChangeAlpha(Visual* visual, float to, float duration, Clock clock = Clock::Real);
Tween TweenColor(Visual* visual, Color to, float duration, Clock clock = Clock::Real);
/// Fades an object with everything below it.
Tween TweenOpacity(Object* object, float to, float duration, Clock clock = Clock::Real);

/// Types a text letter by letter.
Tween TweenRunTextTime(Text* text, const std::string& content, float duration, Clock clock = Clock::Real);
Tween TweenRunTextVelocity(Text* text, const std::string& content, float secondPerLetter, Clock clock = Clock::Real);

Tween TweenScale(Object* object, Vec2 to, float duration, Clock clock = Clock::Real);
Tween TweenScale(Object* object, float to, float duration, Clock clock = Clock::Real);
Tween TweenScaleY(Object* object, float to, float duration, Clock clock = Clock::Real);
Tween TweenScaleVelocity(Object* object, float to, float velocity, Clock clock = Clock::Real);
Tween TweenSizeDelta(Object* object, Vec2 to, float duration, Clock clock = Clock::Real);
Tween TweenSizeDeltaY(Object* object, float to, float duration, Clock clock = Clock::Real);

/// To a world position, fixed in the parent's space as the move starts. A local move is an anchored one.
Tween TweenMoveTime(Object* object, Vec2 to, float duration, Clock clock = Clock::Real);
Tween TweenMoveVelocity(Object* object, Vec2 to, float velocity, Clock clock = Clock::Real);
Tween TweenMoveVelocityX(Object* object, float to, float velocity, Clock clock = Clock::Real);
/// To a world position in `numJump` hops, `jumpPower` world units high.
Tween TweenJumpTime(Object* object, Vec2 to, float jumpPower, int numJump, float duration, Clock clock = Clock::Real);
Tween TweenJumpVelocity(Object* object, Vec2 to, float jumpPower, int numJump, float velocity,
                        Clock clock = Clock::Real);

/// To a value of `Object::position`.
Tween TweenMoveAnchorTime(Object* object, Vec2 to, float duration, Clock clock = Clock::Real);
Tween TweenMoveAnchorVelocity(Object* object, Vec2 to, float velocity, Clock clock = Clock::Real);
Tween TweenMoveAnchorTimeX(Object* object, float to, float duration, Clock clock = Clock::Real);
Tween TweenMoveAnchorVelocityX(Object* object, float to, float velocity, Clock clock = Clock::Real);
Tween TweenMoveAnchorTimeY(Object* object, float to, float duration, Clock clock = Clock::Real);
Tween TweenMoveAnchorVelocityY(Object* object, float to, float velocity, Clock clock = Clock::Real);

Tween TweenRotate(Object* object, float to, float duration, RotateMode mode, Clock clock = Clock::Real);
/// Jolts `vibrato` times a second, each time up to `randomness` degrees off straight back, and ends where it began.
Tween Shake(Object* object, float duration, float strength, int vibrato = 10, float randomness = 90,
            bool fadeOut = true, Clock clock = Clock::Real);

// Chains of tweens. Killing the target's tweens ends a chain without its callback.

/// Swells to 1.2, calls `onScale`, and shrinks back.
void ScaleBlinkEffect(Object* object, Action onScale = {});
/// Fades in and out in a second.
void BlinkImage(Visual* visual, bool loop = true, Action onDone = {}, Clock clock = Clock::Real);
/// Rocks twice to each side, in four times `time`.
void SwingObj(Object* object, float angle, float time, Action onDone = {});
/// Flips a card before a flaring background, in half a second.
void ShowCard(Object* bgCard, Object* card, Action onDone = {});
/// Shows a panel with a small pop.
void ScaleOpen(Object* panel, Action onDone = {});
/// Shrinks a panel and hides it. It takes no input meanwhile, so that nothing on it can be bought or claimed twice.
void ScaleOff(Object* panel, Action onDone = {});
/// Spins clockwise until killed.
void Rotate(Object* object, float timePerSpin, Clock clock = Clock::Real);

}  // namespace TweenManager
}  // namespace gw
