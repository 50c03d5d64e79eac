/*
 * Moves values over time. A started tween goes into a shared list, and stepping that list advances
 * its tweens, hands their eased progress to a callback and drops those that have ended. A handle
 * shares the state with the list, so it can still tell how a tween ended after the list has let
 * go. A tween ends by completing or by losing its target, and a kill takes the second way by
 * emptying the target.
 */
#include "platform/engine/time/tween.hpp"

#include <vector>

namespace gw {

struct Tween::State {
    Lifetime target;
    FrameTimer timer;
    std::function<void(float)> apply;
    std::int64_t startFrame = Time::frame;
    Ease ease = Ease::OutQuad;
    Action onComplete;
    bool completed = false;

    bool IsRunning() const { return !completed && target.IsAlive(); }

    void Step() {
        if (!IsRunning() || startFrame == Time::frame || !timer.Advance()) return;
        apply(Eased(ease, timer.Progress()));
        // `apply` may have killed this very tween, so the target is asked again before it may
        // complete.
        if (!timer.IsDone() || !IsRunning()) return;
        completed = true;
        // Marked completed first, so the callback already sees a finished tween, and moved out, so
        // what it captured is released after the call.
        Call(std::exchange(onComplete, {}));
    }
};

namespace {

std::vector<std::shared_ptr<Tween::State>> running;

}  // namespace

Tween Tween::Start(const Tracked* target, float seconds, Clock clock, std::function<void(float)> apply) {
    Tween tween;
    tween.state = std::make_shared<State>(State{target->GetLifetime(), FrameTimer(seconds, clock), std::move(apply)});
    running.push_back(tween.state);
    return tween;
}

void Tween::KillAll(const Tracked* target) {
    if (!target) return;
    for (const auto& tween : running) {
        if (tween->target == target->GetLifetime()) tween->target = {};
    }
}

Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::OnComplete(Action onComplete) const {
    if (IsRunning()) state->onComplete = std::move(onComplete);
    return *this;
}

void Tween::Kill() const {
    if (state) state->target = {};
}

bool Tween::IsRunning() const {
    return state && state->IsRunning();
}

namespace {

/// Reads the tween's state alone, which its own step reads in the same frame.
Wait::Verdict VerdictOf(const void* subject) {
    const auto* tween = static_cast<const Tween::State*>(subject);
    // Completion is tested first: a completed tween is not running either, and would otherwise
    // abandon the task that waits for it.
    if (!tween || tween->completed) return Wait::Verdict::Resume;
    return tween->IsRunning() ? Wait::Verdict::Stay : Wait::Verdict::Abandon;
}

}  // namespace

Wait Tween::operator co_await() const {
    return {.check = &VerdictOf, .subject = state};
}

namespace tweens {

void Step() {
    // By index and up to the count at the start, as a callback may start a tween, which can move
    // the list's storage.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) running[i]->Step();
    std::erase_if(running, [](const auto& tween) {
        if (tween->IsRunning()) return false;
        // A callback that holds its own tween would keep both alive.
        tween->onComplete = {};
        return true;
    });
}

void Clear() {
    running.clear();
}

}  // namespace tweens
}  // namespace gw
