#include "platform/engine/time/task.hpp"

#include <memory>
#include <optional>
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

    /// Whether it waits on a timer of the game clock, which nothing but game time can end.
    bool WaitsOnGameTime() const { return !wait.IsPolled() && !wait.atEndOfFrame && wait.timer.IsOnGameClock(); }
    /// The timer that it waits on, when nothing else decides.
    std::optional<FrameTimer> PlainTimer() const {
        return wait.IsPolled() || wait.atEndOfFrame ? std::nullopt : std::optional(wait.timer);
    }
    bool WaitsAtEndOfFrame() const { return wait.atEndOfFrame; }
    /// The wait that it is in, or was in last.
    const Wait& CurrentWait() const { return wait; }
    /// The frame in which it last began to wait.
    std::int64_t WaitingSince() const { return waitingSince; }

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
        if (!wait.IsPolled()) {
            if (wait.timer.Advance() && wait.timer.IsDone() && IsRunning()) Resume();
            return;
        }
        if (!IsRunning()) return;
        const Wait::Verdict verdict = wait.Decide();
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

/// A routine with what its wait was when it last ran, kept in the list so that stepping one that cannot run reads
/// nothing of it: a battle under a pause holds hundreds, and a city at rest a hundred and more whose animations wait
/// a few frames between pictures.
struct Listed {
    std::unique_ptr<Routine> routine;
    bool waitsOnGameTime = false;
    bool waitsAtEndOfFrame = false;
    /// The timer of a plain wait, counted here in its place. The routine's own copy is left as it began.
    std::optional<FrameTimer> timer;
    std::int64_t waitingSince = 0;
    /// A wait's check with what it reads, asked here first: while it says to stay, the routine is not read.
    Wait::Verdict (*check)(const void*) = nullptr;
    const void* subject = nullptr;

    void Note();

    /// Whether the routine's own step may do anything: false only when its wait's check says to stay.
    bool MayAct() const { return !check || check(subject) != Wait::Verdict::Stay; }

    /// What `Routine::Step` does for a plain wait: the timer counts from the frame after the wait began.
    bool TimerRings() {
        return waitingSince != Time::frame && timer->Advance() && timer->IsDone() && routine->IsRunning();
    }
};

std::vector<Listed> routines;
/// How many of them wait for the end of the frame, so that a frame without any does not look them over again.
std::size_t endOfFrameWaits = 0;

void Listed::Note() {
    endOfFrameWaits -= waitsAtEndOfFrame;
    waitsOnGameTime = routine->WaitsOnGameTime();
    waitsAtEndOfFrame = routine->WaitsAtEndOfFrame();
    endOfFrameWaits += waitsAtEndOfFrame;
    timer = routine->PlainTimer();
    waitingSince = routine->WaitingSince();
    check = routine->CurrentWait().check;
    subject = routine->CurrentWait().subject.get();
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
    // Its place stays put while it runs: only the sweep at the end of the frame takes others off the list.
    const std::size_t place = routines.size();
    Routine* routine = routines.emplace_back(std::make_unique<Routine>(host, std::move(task))).routine.get();
    routine->Resume();
    routines[place].Note();
    return TaskHandle(routine);
}

void Step() {
    const bool gameTimeStands = Time::Delta() <= 0;
    // By index, and only as far as the list reaches now: a step may start more.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (gameTimeStands && routines[i].waitsOnGameTime) continue;
        if (!routines[i].timer) {
            if (!routines[i].MayAct()) continue;
            routines[i].routine->Step();
        } else if (routines[i].TimerRings()) {
            routines[i].routine->Resume();
        } else {
            continue;
        }
        // Again by index: what it ran may have started more.
        routines[i].Note();
    }
}

bool StepEndOfFrame() {
    bool ran = false;
    for (std::size_t i = 0, count = endOfFrameWaits > 0 ? routines.size() : 0; i < count; ++i) {
        if (routines[i].timer || !routines[i].routine->StepEndOfFrame()) continue;
        ran = true;
        routines[i].Note();
    }
    if (!mayHaveEnded && departuresAtSweep == Tracked::Departures()) return ran;
    mayHaveEnded = false;
    departuresAtSweep = Tracked::Departures();
    // Freed only once off the list: the destructors of a task's locals may start other tasks.
    std::vector<std::unique_ptr<Routine>> ended;
    for (Listed& listed : routines) {
        if (listed.routine->IsRunning()) continue;
        endOfFrameWaits -= listed.waitsAtEndOfFrame;
        ended.push_back(std::move(listed.routine));
    }
    std::erase_if(routines, [](const Listed& listed) { return !listed.routine; });
    return ran || !ended.empty();
}

void NoteStopped() {
    mayHaveEnded = true;
}

void Clear() {
    endOfFrameWaits = 0;
    std::exchange(routines, {});
}

}  // namespace tasks
}  // namespace gw
