/*
 * Exercises a frame-stepped scheduler: the tests start timers, step frames by hand and compare the
 * log of what fired in which frame. FrameCount holds the running frame's number during a timer
 * phase and is one higher once AdvanceFrame ends, so the first call runs frame 0. A timer started
 * between two calls counts as started in the frame the next call runs. Posted work takes its own
 * path and waits for DrainMainThreadQueue. Without an exception handler, a callback's exception
 * leaves AdvanceFrame or the drain.
 */
#include "engine/rx/MainThreadScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Engine::Rx::DisposablePtr;
using Engine::Rx::MainThreadScheduler;

namespace {

constexpr float FrameTime = 1.0f / 30.0f;

// A scheduler stepped by hand at 30 frames a second; `fired` holds "name@frame" entries.
class MainThreadSchedulerTest : public ::testing::Test {
protected:
    MainThreadScheduler scheduler;
    std::vector<std::string> fired;

    // Stops before the phase of `frame` itself: StepTo(20) leaves FrameCount at 20 with frame 19
    // the last one run. A number already reached steps nothing.
    void StepTo(std::int64_t frame) {
        while (scheduler.FrameCount() < frame) scheduler.AdvanceFrame(FrameTime);
    }
    void Step(int frames) { StepTo(scheduler.FrameCount() + frames); }
    // The frame number is read when the callback runs, not when Record is called. The closure
    // points at the fixture, so it must not run after the test.
    auto Record(std::string name) {
        return [this, name = std::move(name)] { fired.push_back(name + "@" + std::to_string(scheduler.FrameCount())); };
    }
    // Runs `start` in the timer phase of `frame`, as a callback would.
    void InPhaseOf(std::int64_t frame, std::function<void()> start) {
        // Needs a frame later than the current one. The helper timer starts at `frame` - 1 and
        // runs `start` one frame on; its handle is dropped, which does not cancel it.
        StepTo(frame - 1);
        scheduler.AfterFrames(1, std::move(start));
    }
    using Strings = std::vector<std::string>;
};

}  // namespace

TEST_F(MainThreadSchedulerTest, OneShotOfNFramesFiresInFrameFPlusN) {
    struct Case {
        int frames;
        bool startedInCallback;
    };
    const Case cases[] = {{1, false}, {3, false}, {45, false}, {1, true}, {45, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frames << " frames, started in a callback: " << c.startedInCallback);
        fired.clear();
        // Counted from the present frame because the cases share one scheduler: the first starts
        // at 5 and expects t@6, Step(11) then leaves the count at 16, so the second starts at 21
        // and expects t@24.
        const std::int64_t start = scheduler.FrameCount() + 5;
        DisposablePtr timer;
        if (c.startedInCallback) {
            InPhaseOf(start, [&] { timer = scheduler.AfterFrames(c.frames, Record("t")); });
        } else {
            StepTo(start);
            timer = scheduler.AfterFrames(c.frames, Record("t"));
        }
        Step(c.frames + 10);
        EXPECT_EQ(fired, Strings{"t@" + std::to_string(start + c.frames)});
    }
}

TEST_F(MainThreadSchedulerTest, IntervalFirstFiresAfterItsPeriodThenEveryPeriod) {
    StepTo(10);
    auto interval = scheduler.EveryFrames(3, Record("i"));
    StepTo(20);
    EXPECT_EQ(fired, (Strings{"i@13", "i@16", "i@19"}));
}

TEST_F(MainThreadSchedulerTest, ZeroFramesFireInTheNextFrameNeverSynchronously) {
    StepTo(10);
    auto fromPass = scheduler.AfterFrames(0, Record("pass"));
    DisposablePtr fromCallback;
    // Started inside frame 11's phase, so 12 is the next frame. The timer above was started before
    // frame 10 ran and skips that frame.
    InPhaseOf(11, [&] { fromCallback = scheduler.AfterFrames(0, Record("callback")); });
    EXPECT_TRUE(fired.empty());
    StepTo(14);
    EXPECT_EQ(fired, (Strings{"pass@11", "callback@12"}));
}

TEST_F(MainThreadSchedulerTest, TimersDueInOneFrameRunInStartOrder) {
    std::vector<DisposablePtr> timers;
    for (int stack = 0; stack < 7; ++stack) timers.push_back(scheduler.EveryFrames(3, Record("stack" + std::to_string(stack))));
    // Frame 2 brings the time to 0.1 s and frame 3 to about 0.133 s, so 0.12 s falls due in frame
    // 3, together with the frame timers.
    timers.push_back(scheduler.AfterSeconds(0.12, Record("seconds")));
    timers.push_back(scheduler.AfterFrames(3, Record("frames")));
    StepTo(4);
    EXPECT_EQ(fired, (Strings{"stack0@3", "stack1@3", "stack2@3", "stack3@3", "stack4@3", "stack5@3", "stack6@3",
                              "seconds@3", "frames@3"}));
}

TEST_F(MainThreadSchedulerTest, DisposingInsideACallbackIsSafe) {
    DisposablePtr self;
    DisposablePtr later;
    int selfTicks = 0;
    // The interval ends itself at its second tick, and also stops a timer due after it in that frame.
    self = scheduler.EveryFrames(1, [&] {
        if (++selfTicks == 2) {
            self->Dispose();
            later->Dispose();
        }
    });
    // Must start after the interval: both are due in frame 2, and start order lets the interval
    // stop this one first.
    later = scheduler.AfterFrames(2, Record("later"));
    Step(6);
    EXPECT_EQ(selfTicks, 2);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(scheduler.ActiveTimerCount(), 0u);
}

TEST_F(MainThreadSchedulerTest, ExceptionHandlerKeepsTheOtherCallbacksOfTheFrameRunning) {
    std::vector<std::string> errors;
    scheduler.SetExceptionHandler([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            errors.emplace_back(e.what());
        }
    });
    auto first = scheduler.AfterFrames(1, Record("first"));
    // Throws in frames 1, 2 and 3 of the four stepped (0 to 3), since a throw does not end an
    // interval.
    auto failing = scheduler.EveryFrames(1, [] { throw std::runtime_error("boom"); });
    auto last = scheduler.AfterFrames(1, Record("last"));
    Step(4);
    EXPECT_EQ(fired, (Strings{"first@1", "last@1"}));
    EXPECT_EQ(errors, (Strings{"boom", "boom", "boom"}));
}

TEST_F(MainThreadSchedulerTest, WithoutHandlerTheExceptionLeavesTheFrameAndTheRestRunNextFrame) {
    auto failing = scheduler.AfterFrames(1, [] { throw std::runtime_error("boom"); });
    auto last = scheduler.AfterFrames(1, Record("last"));
    scheduler.AdvanceFrame(FrameTime);
    EXPECT_THROW(scheduler.AdvanceFrame(FrameTime), std::runtime_error);
    EXPECT_TRUE(fired.empty());
    // The count moved on although frame 1 ended in an exception, so the timer left over logs 2.
    scheduler.AdvanceFrame(FrameTime);
    EXPECT_EQ(fired, Strings{"last@2"});
}

TEST_F(MainThreadSchedulerTest, SecondsTimersFollowTheSummedFrameTime) {
    auto once = scheduler.AfterSeconds(1.0, Record("once"));
    auto every = scheduler.EverySeconds(2.0, Record("every"));
    StepTo(121);
    // Frame k's phase brings the time to (k + 1) / 30 s.
    EXPECT_EQ(fired, (Strings{"once@29", "every@59", "every@119"}));
}

TEST_F(MainThreadSchedulerTest, SecondsTimerFiresOncePerFrameAndDropsSkippedTicks) {
    auto every = scheduler.EverySeconds(1.0, Record("every"));
    // Uses up the starting frame, in which the timer may not fire, without adding time.
    scheduler.AdvanceFrame(0.0f);
    scheduler.AdvanceFrame(3.5f);  // three periods in one frame: one tick
    scheduler.AdvanceFrame(0.4f);  // 3.9 s: the grid's next tick is at 4 s
    scheduler.AdvanceFrame(0.1f);
    EXPECT_EQ(fired, (Strings{"every@1", "every@3"}));
}

TEST_F(MainThreadSchedulerTest, SecondsTimerNeverFiresInTheFrameThatStartedIt) {
    auto zero = scheduler.AfterSeconds(0.0, Record("zero"));
    auto shorterThanFrame = scheduler.AfterSeconds(0.01, Record("short"));
    scheduler.AdvanceFrame(FrameTime);
    EXPECT_TRUE(fired.empty());
    scheduler.AdvanceFrame(FrameTime);
    EXPECT_EQ(fired, (Strings{"zero@1", "short@1"}));
    fired.clear();
    InPhaseOf(5, [&] { zero = scheduler.AfterSeconds(0.0, Record("fromCallback")); });
    StepTo(7);
    EXPECT_EQ(fired, Strings{"fromCallback@6"});
}

TEST_F(MainThreadSchedulerTest, AdvanceFrameFromACallbackIsRefused) {
    std::string error;
    scheduler.SetExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::logic_error& logic) {
            error = logic.what();
        }
    });
    auto timer = scheduler.AfterFrames(1, [&] { scheduler.AdvanceFrame(FrameTime); });
    Step(2);
    EXPECT_EQ(error, "[MainThreadScheduler] AdvanceFrame called from a timer callback");
    // A nested step that had gone through would have left the count at 3.
    EXPECT_EQ(scheduler.FrameCount(), 2);
}

TEST_F(MainThreadSchedulerTest, PostedWorkRunsAtTheDrainInPostingOrder) {
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) scheduler.Post([this, i] { fired.push_back("posted" + std::to_string(i)); });
    });
    worker.join();
    // Work posted during a drain waits for the next one, so work that reposts itself cannot keep a
    // drain from ending.
    scheduler.Post([&] { scheduler.Post([&] { fired.push_back("reposted"); }); });
    EXPECT_TRUE(fired.empty());
    scheduler.DrainMainThreadQueue();
    EXPECT_EQ(fired, (Strings{"posted0", "posted1", "posted2"}));
    scheduler.DrainMainThreadQueue();
    EXPECT_EQ(fired.back(), "reposted");
}

TEST_F(MainThreadSchedulerTest, DrainWithoutHandlerKeepsTheWorkAfterAFailure) {
    scheduler.Post([] { throw std::runtime_error("boom"); });
    scheduler.Post([&] { fired.push_back("after"); });
    EXPECT_THROW(scheduler.DrainMainThreadQueue(), std::runtime_error);
    // The failed item has left the queue, or this drain would throw again.
    scheduler.DrainMainThreadQueue();
    EXPECT_EQ(fired, Strings{"after"});
}
