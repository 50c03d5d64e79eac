#include "platform/engine/time/task.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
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
    /// The timer of a plain wait, counted here in its place. The routine's own copy is left as it began.
    std::optional<FrameTimer> timer;
    std::int64_t waitingSince = 0;
    /// A wait's check with what it reads, asked here first: while it says to stay, the routine is not read.
    Wait::Verdict (*check)(const void*) = nullptr;
    const void* subject = nullptr;
    /// Whether the timer is on the real clock, which is done in a frame known when the wait begins.
    bool dueByFrame = false;

    /// Whether the routine's own step may do anything: false only when its wait's check says to stay.
    bool MayAct() const { return !check || check(subject) != Wait::Verdict::Stay; }

    /// What `Routine::Step` does for a plain wait: the timer counts from the frame after the wait began.
    bool TimerRings() {
        return waitingSince != Time::frame && timer->Advance() && timer->IsDone() && routine->IsRunning();
    }
};

/// What a listed routine's entry is read for, by the frame: the steps look over this alone, eight to a cache line,
/// and read an entry only when it may act. Beside the frames themselves:
constexpr std::int64_t everyFrame = 0;
/// Each frame in which game time runs.
constexpr std::int64_t whileGameTimeRuns = -1;
/// Only at the end of each frame.
constexpr std::int64_t atEndOfFrame = std::numeric_limits<std::int64_t>::max() - 1;
/// Not at all: it cannot run again, and waits for the sweep.
constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

std::vector<Listed> routines;
/// For each of `routines`, the first frame in which its step may act, or one of the marks above.
std::vector<std::int64_t> visits;

/// The frame in which a fresh timer on the real clock, begun in `since`, is done: it counts one a frame from the next.
std::int64_t DueFrame(const FrameTimer& timer, std::int64_t since) {
    const double frames = std::max(1.0, std::ceil(timer.DoneAt()));
    // A length past any count, or none at all, never ends.
    if (!(frames < 1e15)) return never;
    return since + static_cast<std::int64_t>(frames);
}

/// Copies what the routine now waits on into its entry, and when it is to be read again.
void Note(std::size_t place) {
    Listed& listed = routines[place];
    const Routine& routine = *listed.routine;
    listed.timer = routine.PlainTimer();
    listed.waitingSince = routine.WaitingSince();
    listed.check = routine.CurrentWait().check;
    listed.subject = routine.CurrentWait().subject.get();
    listed.dueByFrame = listed.timer && listed.timer->IsOnRealClock() && listed.timer->IsFresh();
    if (routine.WaitsAtEndOfFrame()) {
        visits[place] = atEndOfFrame;
    } else if (listed.dueByFrame) {
        visits[place] = DueFrame(*listed.timer, listed.waitingSince);
    } else {
        visits[place] = routine.WaitsOnGameTime() ? whileGameTimeRuns : everyFrame;
    }
}

/// Steps one listed routine whose entry may act: whether it ran.
bool StepListed(std::size_t place) {
    Listed& listed = routines[place];
    if (listed.dueByFrame) {
        // Its time has come, and a routine that has ended never runs again.
        if (!listed.routine->IsRunning()) {
            visits[place] = never;
            return false;
        }
        listed.routine->Resume();
        return true;
    }
    if (!listed.timer) {
        if (!listed.MayAct()) return false;
        listed.routine->Step();
        return true;
    }
    if (!listed.TimerRings()) return false;
    listed.routine->Resume();
    return true;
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
    visits.push_back(everyFrame);
    routine->Resume();
    Note(place);
    return TaskHandle(routine);
}

void Step() {
    const bool gameTimeStands = Time::Delta() <= 0;
    // By index, and only as far as the list reaches now: a step may start more.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        const std::int64_t visit = visits[i];
        if (visit > Time::frame || (visit == whileGameTimeRuns && gameTimeStands)) continue;
        // Again by index: what it ran may have started more.
        if (StepListed(i)) Note(i);
    }
}

bool StepEndOfFrame() {
    bool ran = false;
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (visits[i] != atEndOfFrame || !routines[i].routine->StepEndOfFrame()) continue;
        ran = true;
        Note(i);
    }
    if (!mayHaveEnded && departuresAtSweep == Tracked::Departures()) return ran;
    mayHaveEnded = false;
    departuresAtSweep = Tracked::Departures();
    // Freed only once off the list: the destructors of a task's locals may start other tasks.
    std::vector<std::unique_ptr<Routine>> ended;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (!routines[i].routine->IsRunning()) {
            ended.push_back(std::move(routines[i].routine));
            continue;
        }
        if (kept != i) {
            routines[kept] = std::move(routines[i]);
            visits[kept] = visits[i];
        }
        ++kept;
    }
    routines.erase(routines.begin() + static_cast<std::ptrdiff_t>(kept), routines.end());
    visits.resize(kept);
    return ran || !ended.empty();
}

void NoteStopped() {
    mayHaveEnded = true;
}

void Clear() {
    visits.clear();
    std::exchange(routines, {});
}

}  // namespace tasks
}  // namespace gw
