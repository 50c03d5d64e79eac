/*
 * Coroutines that call back or swap pictures after waits counted in seconds or frames. They take
 * their arguments by value, so these live in the coroutine across every wait, even after the
 * caller's own copies are gone.
 */
#include "core/toolbox/routines.hpp"

#include "core/toolbox/master.hpp"
#include "platform/engine/render/visual.hpp"

namespace gw::Master {

Task WaitAndDoIE(float time, Action onComplete, Clock clock) {
    co_await Seconds(time, clock);
    Call(std::move(onComplete));
}

Task WaitForFrame(Action action, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    Call(std::move(action));
}

Task WaitForEndOfFrame(Action action) {
    co_await EndOfFrame();
    Call(std::move(action));
}

Task RepeatCall(float timeRate, std::function<void(int)> action, Clock clock) {
    for (int count = 0;; ++count) {
        action(count);
        co_await Seconds(timeRate, clock);
    }
}

Task RepeatCall(float timeRate, Action action, Clock clock) {
    co_await NextFrame();
    for (;;) {
        action();
        co_await Seconds(timeRate, clock);
    }
}

Task RepeatCall(float timeRate, int callTimes, std::function<void(int)> action, Clock clock) {
    for (int count = 0; count < callTimes; ++count) {
        action(count);
        // The wait also follows the last call, so the task ends `timeRate` seconds after it. A
        // count of 0 or less ends at once without a call.
        co_await Seconds(timeRate, clock);
    }
}

Task PlayAnimationFPS(Handle<PictureVisual> target, Frames frames, float fps, AnimationOptions options) {
    if (!target || frames.empty()) co_return;
    target->SetPicture(frames.front());
    do {
        // Every pass of a loop begins with this wait, not only the first.
        co_await NextFrame(options.clock);
        for (std::size_t index = 0; index < frames.size(); ++index) {
            // The target can be destroyed during any wait, so the handle is tested again before
            // each picture.
            if (!target) co_return;
            target->SetPicture(frames[index]);
            if (options.onRun) options.onRun(static_cast<int>(index));
            co_await Seconds(1 / fps, options.clock);
        }
        if (options.onComplete) options.onComplete();
    } while (options.isLoop);
}

Task PlayAnimationTime(Handle<PictureVisual> target, Frames frames, float time, AnimationOptions options) {
    // 12 frames in 0.5 seconds make 24 a second. An empty list gives a rate of 0, but
    // `PlayAnimationFPS` returns before dividing by it.
    const float fps = static_cast<float>(frames.size()) / time;
    return PlayAnimationFPS(target, std::move(frames), fps, std::move(options));
}

void SortOnMap(Object* object) {
    object->SetOrder(OrderOnMap(object->WorldPosition().y));
}

}  // namespace gw::Master
