#pragma once

#include <functional>
#include <memory>

#include "platform/engine/event.hpp"
#include "platform/engine/time/ease.hpp"
#include "platform/engine/time/task.hpp"

namespace gw {

/// Names a tween: a value that moves over time. It goes on while its target is hidden, and dies with it.
class Tween {
public:
    struct State;

    Tween() = default;

    /// Calls `apply` with the eased progress on every frame from the next, and last with exactly 1.
    /// The ease is quadratic-out unless set.
    static Tween Start(const Tracked* target, float seconds, Clock clock, std::function<void(float)> apply);
    /// One that moves nothing: a wait that, unlike a task's, goes on while the target is hidden.
    static Tween Delay(const Tracked* target, float seconds, Clock clock, Action onComplete) {
        return Start(target, seconds, clock, [](float) {}).OnComplete(std::move(onComplete));
    }
    /// Kills every tween of a target.
    static void KillAll(const Tracked* target);

    Tween SetEase(Ease ease) const;
    /// Replaces the callback for the end. Wrap it in `Guard` if it uses something that can go before the target.
    Tween OnComplete(Action onComplete) const;
    /// Stops it where it is. A killed tween never completes.
    void Kill() const;
    bool IsRunning() const;

    /// A task that awaits a tween resumes on the frame after it completes, and ends if it is killed.
    Wait operator co_await() const;

private:
    std::shared_ptr<State> state;
};

/// The list of running tweens, driven by the engine.
namespace tweens {

void Step();
void Clear();

}  // namespace tweens
}  // namespace gw
