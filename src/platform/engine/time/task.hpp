#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/handle.hpp"
#include "platform/engine/time/time.hpp"

namespace gw {

class Component;
class Routine;

/// A coroutine. It does nothing until a component starts it (`StartTask`) or another task awaits it.
/// Write it as a member or free function that takes its arguments by value: a lambda's captures would not outlive
/// the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type {
        Routine* routine = nullptr;

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Task() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class Routine;
    explicit Task(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names a started task. It may be kept after the task has ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Routine* routine);

    bool IsRunning() const;
    /// Ends the task for good. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    Handle<Routine> routine;
};

/// What a task can `co_await`. Made by the functions below.
struct Wait {
    enum class Verdict { Stay, Resume, Abandon };

    FrameTimer timer;
    /// When set, this decides in place of the timer.
    std::function<Verdict()> poll;
    /// When set, decides in place of the timer from what `subject` points at alone, which the scheduler can ask
    /// without reading the routine that waits.
    Verdict (*check)(const void* subject) = nullptr;
    std::shared_ptr<const void> subject;
    bool atEndOfFrame = false;

    /// Whether something other than the timer decides.
    bool IsPolled() const { return poll || check; }
    /// Only for a polled wait.
    Verdict Decide() const { return check ? check(subject.get()) : poll(); }

    bool await_ready() const { return IsPolled() && Decide() == Verdict::Resume; }
    void await_suspend(Task::Frame caller);
    void await_resume() const {}
};

/// A wait of 0 still takes a frame. One on the game clock ends only in a frame in which game time runs, so that what
/// waits on it stands still under a pause.
Wait Seconds(float seconds, Clock clock = Clock::Game);
Wait RealSeconds(float seconds);
/// On the game clock, the next frame in which game time runs.
Wait NextFrame(Clock clock = Clock::Real);
/// Resumes after this frame has been laid out.
Wait EndOfFrame();
/// Goes on at once when the condition holds, and otherwise asks it again each frame.
Wait Until(std::function<bool()> condition);

/// The scheduler, driven by the engine.
namespace tasks {

TaskHandle Start(Component& host, Task task);
void Step();
/// Whether any task ran, or ended and was freed, which may have changed anything.
bool StepEndOfFrame();
/// That a host has ended all its tasks at once.
void NoteStopped();
void Clear();

}  // namespace tasks
}  // namespace gw
