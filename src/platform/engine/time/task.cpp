#include "platform/engine/time/task.hpp"

#include <memory>
#include <vector>

#include "platform/engine/scene/component.hpp"

namespace gw {
namespace {

/// Whether a routine may have ended since the list was last swept for ended ones. A routine ends as it runs, by a
/// stop, or with its host, whose going Tracked counts.
bool mayHaveEnded = false;
std::uint64_t departuresAtSweep = 0;

}  // namespace

/// A started task with the stack of tasks that it is awaiting.
class Routine final : public Tracked {
public:
    Routine(Component& host, Task task) : host(&host), epoch(host.taskEpoch), root(std::move(task)) {
        Push(root.frame);
    }

    bool IsRunning() const { return !stopped && !stack.empty() && host && host->taskEpoch == epoch; }
    void Stop() {
        stopped = true;
        mayHaveEnded = true;
    }

    void Push(Task::Frame frame) {
        frame.promise().routine = this;
        stack.push_back(frame);
    }

    void Suspend(Wait&& next) {
        wait = std::move(next);
        waiting = true;
        waitingSince = Time::frame;
    }

    /// Runs up to the next wait.
    void Resume() {
        waiting = false;
        while (!waiting && IsRunning()) {
            const Task::Frame top = stack.back();
            top.resume();
            if (top.done()) stack.pop_back();
        }
        if (!waiting) mayHaveEnded = true;
    }

    // Its own wait first, and the host only if it would act: a timer that stands still, as the game clock's under a
    // pause, reads nothing else. Advancing a stopped routine's timer changes nothing, as a stop is for good.
    void Step() {
        if (wait.atEndOfFrame || waitingSince == Time::frame) return;
        if (!wait.poll) {
            if (wait.timer.Advance() && wait.timer.IsDone() && IsRunning()) Resume();
            return;
        }
        if (!IsRunning()) return;
        const Wait::Verdict verdict = wait.poll();
        if (verdict == Wait::Verdict::Resume) Resume();
        if (verdict == Wait::Verdict::Abandon) Stop();
    }

    /// Whether it ran.
    bool StepEndOfFrame() {
        if (!wait.atEndOfFrame || !IsRunning()) return false;
        Resume();
        return true;
    }

private:
    Handle<Component> host;
    unsigned epoch;
    Task root;
    std::vector<Task::Frame> stack;
    Wait wait;
    std::int64_t waitingSince = 0;
    bool waiting = false;
    bool stopped = false;
};

namespace {

std::vector<std::unique_ptr<Routine>> routines;

void ForEachRoutine(void (Routine::*step)()) {
    // By index, and only as far as the list reaches now: a step may start more.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) (*routines[i].*step)();
}

}  // namespace

void Task::await_suspend(Frame caller) {
    caller.promise().routine->Push(frame);
}

void Wait::await_suspend(Task::Frame caller) {
    caller.promise().routine->Suspend(std::move(*this));
}

TaskHandle::TaskHandle(Routine* routine) : routine(routine) {}

bool TaskHandle::IsRunning() const {
    return routine && routine->IsRunning();
}

void TaskHandle::Stop() const {
    if (routine) routine->Stop();
}

Wait Seconds(float seconds, Clock clock) {
    return {.timer = FrameTimer(seconds, clock)};
}

Wait RealSeconds(float seconds) {
    return Seconds(seconds, Clock::Real);
}

Wait NextFrame(Clock clock) {
    return Seconds(0, clock);
}

Wait EndOfFrame() {
    return {.atEndOfFrame = true};
}

Wait Until(std::function<bool()> condition) {
    return {.poll = [met = std::move(condition)] { return met() ? Wait::Verdict::Resume : Wait::Verdict::Stay; }};
}

namespace tasks {

TaskHandle Start(Component& host, Task task) {
    Routine* routine = routines.emplace_back(std::make_unique<Routine>(host, std::move(task))).get();
    routine->Resume();
    return TaskHandle(routine);
}

void Step() {
    ForEachRoutine(&Routine::Step);
}

bool StepEndOfFrame() {
    bool ran = false;
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) ran |= routines[i]->StepEndOfFrame();
    if (!mayHaveEnded && departuresAtSweep == Tracked::Departures()) return ran;
    mayHaveEnded = false;
    departuresAtSweep = Tracked::Departures();
    // Freed only once off the list: the destructors of a task's locals may start other tasks.
    std::vector<std::unique_ptr<Routine>> ended;
    for (auto& routine : routines) {
        if (!routine->IsRunning()) ended.push_back(std::move(routine));
    }
    std::erase(routines, nullptr);
    return ran || !ended.empty();
}

void NoteStopped() {
    mayHaveEnded = true;
}

void Clear() {
    std::exchange(routines, {});
}

}  // namespace tasks
}  // namespace gw
