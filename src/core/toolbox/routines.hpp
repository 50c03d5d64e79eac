#pragma once

#include <functional>

#include "platform/engine/event.hpp"
#include "platform/engine/render/picture.hpp"
#include "platform/engine/time/task.hpp"

namespace gw {

class Object;
class PictureVisual;

/// The part of the toolbox that takes time. Each routine is a task for the caller to start or await.
namespace Master {

Task WaitAndDoIE(float time, Action onComplete, Clock clock = Clock::Real);
Task WaitForFrame(Action action, int frames = 1);
Task WaitForEndOfFrame(Action action);
/// Calls with 0 at once, then with 1, 2 and so on without end.
Task RepeatCall(float timeRate, std::function<void(int)> action, Clock clock = Clock::Real);
/// The same after a frame's wait, and without a count.
Task RepeatCall(float timeRate, Action action, Clock clock = Clock::Real);
/// Calls with 0 to `callTimes` - 1, waiting after each call.
Task RepeatCall(float timeRate, int callTimes, std::function<void(int)> action, Clock clock = Clock::Real);

struct AnimationOptions {
    bool isLoop = false;
    Clock clock = Clock::Real;
    /// For every frame shown, with its index from 0.
    std::function<void(int)> onRun;
    /// After every pass, also of a loop.
    Action onComplete;
};

/// Shows the first frame at once, and then each for 1 / `fps` seconds. It ends if the target is destroyed.
Task PlayAnimationFPS(Handle<PictureVisual> target, Frames frames, float fps, AnimationOptions options = {});
/// The same, with a pass lasting `time` seconds.
Task PlayAnimationTime(Handle<PictureVisual> target, Frames frames, float time, AnimationOptions options = {});

/// Sorts an object among the others on a map by where it stands.
void SortOnMap(Object* object);

}  // namespace Master
}  // namespace gw
