/*
 * Follows timer streams from Subscribe, which starts the timer on a scheduler, through the
 * operators to the handlers, with frames stepped by hand. Building a stream starts nothing, and
 * the default scheduler is looked up only at subscription. An interval's values count its ticks
 * from 0. When a stream ends or its subscription is disposed, its timer leaves the scheduler,
 * which the tests read from ActiveTimerCount.
 */
#include "engine/rx/Observable.h"

#include "engine/rx/Disposable.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Rx::CompositeDisposable;
using Engine::Rx::DisposablePtr;
using Engine::Rx::MainThreadScheduler;
using Engine::Rx::Observable;

namespace {

constexpr float FrameTime = 1.0f / 30.0f;

// Installs a fresh default scheduler for each test and drops it afterwards.
class ObservableTest : public ::testing::Test {
protected:
    std::shared_ptr<MainThreadScheduler> scheduler = std::make_shared<MainThreadScheduler>();

    void SetUp() override { MainThreadScheduler::SetDefault(scheduler); }
    void TearDown() override { MainThreadScheduler::SetDefault(nullptr); }
    // On a fresh scheduler Step(2) runs frames 0 and 1, so a timer of 2 frames needs a third step.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) scheduler->AdvanceFrame(FrameTime);
    }
};

}  // namespace

TEST_F(ObservableTest, TimerSendsZeroThenCompletes) {
    std::vector<std::int64_t> values;
    bool completed = false;
    auto subscription = Observable::TimerFrame(2).Subscribe([&](std::int64_t v) { values.push_back(v); },
                                                            [&] { completed = true; });
    Step(2);
    EXPECT_TRUE(values.empty());
    Step(1);
    EXPECT_EQ(values, std::vector<std::int64_t>{0});
    EXPECT_TRUE(completed);
}

TEST_F(ObservableTest, IntervalCountsItsTicks) {
    std::vector<std::int64_t> values;
    auto subscription = Observable::Interval(1.0).Subscribe([&](std::int64_t v) { values.push_back(v); });
    // 90 frames make 3 s, with ticks in frames 29, 59 and 89; the third comes in the very last
    // frame stepped.
    Step(90);
    EXPECT_EQ(values, (std::vector<std::int64_t>{0, 1, 2}));
}

TEST_F(ObservableTest, TakeWhileEndsTheIntervalAtTheFirstFailingTick) {
    // The deal's stack timer: one card per tick until the stack has its count.
    int dealt = 0;
    const int count = 3;
    bool completed = false;
    // Cards go out in frames 3, 6 and 9. The tick in frame 12 finds 3 < 3 false and completes the
    // stream, so completion comes one period after the last card.
    auto subscription = Observable::IntervalFrame(3)
                            .TakeWhile([&](std::int64_t) { return dealt < count; })
                            .Subscribe([&](std::int64_t) { ++dealt; }, [&] { completed = true; });
    Step(30);
    EXPECT_EQ(dealt, 3);
    EXPECT_TRUE(completed);
    EXPECT_EQ(scheduler->ActiveTimerCount(), 0u);
}

TEST_F(ObservableTest, ClearingACompositeCancelsItsPendingTimers) {
    CompositeDisposable pending;
    int fired = 0;
    // Timers of 0, 10 and 20 frames: only the first is due within the five frames before Clear,
    // and the 30 frames after it pass both other due times.
    for (int i = 0; i < 3; ++i) pending.Add(Observable::TimerFrame(i * 10).Subscribe([&](std::int64_t) { ++fired; }));
    Step(5);
    EXPECT_EQ(fired, 1);  // the 0-frame timer has fired in the next frame
    pending.Clear();
    Step(30);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(scheduler->ActiveTimerCount(), 0u);
}

TEST_F(ObservableTest, DefaultFormsUseTheDefaultSchedulerAtSubscription) {
    auto timer = Observable::TimerFrame(1);
    auto replacement = std::make_shared<MainThreadScheduler>();
    MainThreadScheduler::SetDefault(replacement);
    int fired = 0;
    auto subscription = timer.Subscribe([&](std::int64_t) { ++fired; });
    EXPECT_EQ(scheduler->ActiveTimerCount(), 0u);
    EXPECT_EQ(replacement->ActiveTimerCount(), 1u);
    replacement->AdvanceFrame(FrameTime);
    replacement->AdvanceFrame(FrameTime);
    EXPECT_EQ(fired, 1);
}

TEST_F(ObservableTest, AGivenSchedulerThatIsGoneStartsNothing) {
    auto given = std::make_shared<MainThreadScheduler>();
    auto timer = Observable::TimerFrame(1, given);
    given.reset();
    int fired = 0;
    auto subscription = timer.Subscribe([&](std::int64_t) { ++fired; });
    // No fallback to the default scheduler: nothing is waiting there, and stepping it fires nothing.
    EXPECT_EQ(scheduler->ActiveTimerCount(), 0u);
    Step(3);
    EXPECT_EQ(fired, 0);
    // A subscription that started no timer is still an object to dispose, not null.
    subscription->Dispose();
}

TEST_F(ObservableTest, WhereAndSelectPassOnWhatTheyShould) {
    std::vector<std::int64_t> values;
    // Ticks 0 to 3 come in frames 1 to 4. Where passes 1 and 3, and Take counts only those, so the
    // 30 sent in frame 4 ends the stream.
    auto subscription = Observable::IntervalFrame(1)
                            .Where([](std::int64_t v) { return v % 2 == 1; })
                            .Select([](std::int64_t v) { return v * 10; })
                            .Take(2)
                            .Subscribe([&](std::int64_t v) { values.push_back(v); });
    Step(10);
    EXPECT_EQ(values, (std::vector<std::int64_t>{10, 30}));
    EXPECT_EQ(scheduler->ActiveTimerCount(), 0u);
}
