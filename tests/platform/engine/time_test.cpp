/*
 * Measures in whole frames how long waits, tasks and tweens take, and what becomes of them when
 * their host is hidden or destroyed or they are stopped. The fixture's coroutines and tweens raise
 * one shared counter, and the tests run frames until it changes. Since one counter serves both,
 * anything left running from an earlier step would be counted as well. Seeded random draws and the
 * conversion to int are checked at the end without the fixture.
 */
#include "platform/engine/random.hpp"
#include "platform/engine/time/tween.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

class TimeTest : public EngineTest {
protected:
    // The part before the wait runs within StartTask, so a wait that is already over counts before
    // any frame has run.
    Task CountAfter(Wait wait) {
        co_await std::move(wait);
        ++count;
    }

    Task EveryFrame(Action action) {
        for (;;) {
            co_await NextFrame();
            action();
        }
    }

    /// Counts after each of a timer, a condition, the game clock, the end of a frame and the next frame.
    Task Succession(const bool& released) {
        co_await RealSeconds(0.05f);
        ++count;
        co_await Until([&released] { return released; });
        ++count;
        co_await Seconds(0.1f);
        ++count;
        co_await EndOfFrame();
        ++count;
        co_await NextFrame();
        ++count;
    }

    /// The frames until `count` changes, or 0 if it does not.
    int FramesToCount() {
        const int before = count;
        // The limit keeps a wait that never ends from hanging the test.
        for (int frames = 1; frames <= 1000; ++frames) {
            RunFrames();
            if (count != before) return frames;
        }
        return 0;
    }

    Tween StartTween(float seconds, Clock clock = Clock::Real) {
        return Tween::Start(host, seconds, clock, [this](float t) { value = t; }).OnComplete([this] { ++count; });
    }

    Component* host = SceneTree::Scene()->AddChild()->Add<Component>();
    int count = 0;
    // Starts outside the range from 0 to 1 that a tween passes through.
    float value = -1;
};

TEST_F(TimeTest, WaitsAndTweensTakeWholeFramesOfTheirOwnClock) {
    struct Case {
        float seconds;
        Clock clock;
        float scale;
        int frames;
    };
    // Those that stand still come last, as they are never done.
    for (const Case& row : {Case{0, Clock::Game, 1, 1}, Case{1, Clock::Game, 1, 60}, Case{0.1f, Clock::Real, 1, 6},
                            Case{1 / 7.0f, Clock::Real, 1, 9}, Case{1 / 120.0f, Clock::Real, 1, 1},
                            Case{1 / 30.0f, Clock::Real, 1, 2}, Case{1, Clock::Game, 2, 30},
                            Case{1, Clock::Real, 0, 60}, Case{1, Clock::Game, 0, 0}, Case{0, Clock::Game, 0, 0}}) {
        Time::scale = row.scale;
        host->StartTask(CountAfter(Seconds(row.seconds, row.clock)));
        EXPECT_EQ(FramesToCount(), row.frames) << "wait of " << row.seconds;
        StartTween(row.seconds, row.clock);
        EXPECT_EQ(FramesToCount(), row.frames) << "tween of " << row.seconds;
    }
}

TEST_F(TimeTest, EachWaitOfARoutineTakesItsOwnFramesWhateverWaitCameBefore) {
    bool released = false;
    host->StartTask(Succession(released));
    std::vector<int> counts;
    for (int frame = 1; frame <= 14; ++frame) {
        // True for frame 6 alone, so the condition has to be looked at in that very frame.
        released = frame == 6;
        RunFrames();
        counts.push_back(count);
    }
    // The timer ends in frame 3 (0.05 * 60) and the condition in frame 6. The 0.1 seconds from
    // there end in frame 12, where the end of the frame counts too, hence the jump from 2 to 4.
    // Frame 13 adds the last.
    EXPECT_THAT(counts, ElementsAre(0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 4, 5, 5));
}

TEST_F(TimeTest, AWaitBegunWithinAFrameCountsFromTheNext) {
    // Started after the frame has begun and before its tasks are stepped, as from an update.
    bool started = false;
    Engine::OnFrameBegin.Subscribe(host, [&] {
        // The exchange lets only the first frame start a task.
        if (!std::exchange(started, true)) host->StartTask(CountAfter(NextFrame()));
    });
    EXPECT_EQ(FramesToCount(), 2);
}

TEST_F(TimeTest, HidingAHostEndsItsTasksForGoodButNotItsTweens) {
    const TaskHandle task = host->StartTask(EveryFrame([] { ADD_FAILURE(); }));
    StartTween(0.5f);
    host->SetActive(false);
    // Showing the host again must not revive the task, whose action would fail the test.
    host->SetActive(true);
    EXPECT_FALSE(task.IsRunning());
    host->SetActive(false);
    EXPECT_EQ(FramesToCount(), 30);
    EXPECT_EQ(value, 1);
    // Stopping a task that has already ended must do no harm.
    task.Stop();
}

TEST_F(TimeTest, ATaskMayRestartItselfAndThenDestroyItsHost) {
    TaskHandle task;
    task = host->StartTask(EveryFrame([&] {
        // The action goes on after stopping its own task, so the coroutine that holds it must not
        // be freed before it returns.
        task.Stop();
        task = host->StartTask(EveryFrame([&] {
            if (++count == 3) host->GetObject()->Destroy();
        }));
    }));
    StartTween(1);
    RunFrames(100);
    // The tween would have added a fourth at frame 60, had it not gone with its host.
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(TimeTest, ATaskThatEndsUnderAPauseIsFreedInThatFrameHoweverItEnds) {
    struct Counted {
        int* count;
        // Runs when the coroutine's locals are destroyed, which makes the moment of freeing
        // visible in the counter.
        ~Counted() { ++*count; }
    };
    const auto held = [this]() -> Task {
        const Counted freed{&count};
        co_await Seconds(1);
    };
    struct Case {
        const char* how;
        std::function<void(Component*, const TaskHandle&)> end;
    };
    // With the game clock standing still the wait cannot end by itself, so only the row's own
    // action can free the task.
    Time::scale = 0;
    for (const Case& row :
         {Case{"stopped", [](Component*, const TaskHandle&task) { task.Stop(); }},
          Case{"hidden", [](Component*owner, const TaskHandle&) { owner->SetActive(false); }},
          Case{"destroyed", [](Component*owner, const TaskHandle&) { owner->GetObject()->Destroy(); }}}) {
        Component* owner = SceneTree::Scene()->AddChild()->Add<Component>();
        const TaskHandle task = owner->StartTask(held());
        RunFrames(2);
        row.end(owner, task);
        // The count is first read after the task was ended, so a result of 1 means that the
        // freeing happens during the next frame and not inside the call.
        EXPECT_EQ(FramesToCount(), 1) << row.how;
    }
}

TEST_F(TimeTest, AnAwaitedTaskRunsInlineAndEndsWithItsCaller) {
    const auto outer = [this]() -> Task {
        co_await CountAfter(Until([] { return true; }));
        co_await CountAfter(RealSeconds(1));
        co_await CountAfter(RealSeconds(1));
    };
    const TaskHandle task = host->StartTask(outer());
    // The first inner wait is met at once, so its count comes before any frame has run.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(FramesToCount(), 60);
    // Stops the outer task while it is inside its third wait, which must end along with it.
    task.Stop();
    EXPECT_EQ(FramesToCount(), 0);
}

TEST_F(TimeTest, ATaskThatAwaitsATweenResumesOnTheFrameAfterItCompletesOrAtOnceWhenItHas) {
    const Tween tween = StartTween(0.5f);
    host->StartTask(CountAfter(tween.operator co_await()));
    EXPECT_EQ(FramesToCount(), 30);
    // The frame before counted the tween's completion, and this one the task that resumes after
    // it.
    EXPECT_EQ(FramesToCount(), 1);
    host->StartTask(CountAfter(tween.operator co_await()));
    // No frame has run since, so awaiting a completed tween does not suspend the task.
    EXPECT_EQ(count, 3);
}

TEST_F(TimeTest, AKilledTweenNeverCompletesAndEndsTheTaskThatAwaitsIt) {
    const Tween tween = StartTween(1).SetEase(Ease::Linear);
    const TaskHandle task = host->StartTask(CountAfter(tween.operator co_await()));
    RunFrames(30);
    Tween::KillAll(host);
    EXPECT_EQ(FramesToCount(), 0);
    // 30 of the 60 frames at a linear ease, and the kill does not jump to the end value.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(task.IsRunning());
}

TEST(RandomTest, ASeedRepeatsItsDrawsAndTheUpperBoundIsNeverDrawn) {
    Random::Seed(7);
    const int first = Random::Range(0, 1'000'000);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1'000'000), first);
    // Floats are 2 apart here, so half of all unguarded draws would round up.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(16777216.0f, 16777218.0f), 16777216.0f);
}

TEST(MathTest, ConversionsToIntSaturate) {
    EXPECT_EQ(SaturateToInt(3e9f), 2147483647);
    // Written as a difference because 2147483648 does not fit an int, so its negation would have a
    // wider type.
    EXPECT_EQ(SaturateToInt(-3e9), -2147483647 - 1);
    EXPECT_EQ(SaturateToInt(std::int64_t{1} << 40), 2147483647);
    // The fraction is cut off towards zero, not rounded down to -2.
    EXPECT_EQ(SaturateToInt(-1.9f), -1);
    EXPECT_EQ(SaturateToInt(std::nanf("")), 0);
}

}  // namespace
}  // namespace gw
