#include "engine/rx/Subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Rx::DisposablePtr;
using Engine::Rx::Subject;

TEST(Subject, SendsInSubscriptionOrderOnTheListAsItStoodAtTheSend) {
    Subject<int> subject;
    std::vector<std::string> calls;
    DisposablePtr second;
    DisposablePtr late;
    auto first = subject.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        if (v == 1) {
            second->Dispose();  // not called for this value any more
            late = subject.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
        }
    });
    second = subject.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "first2", "late2"}));
}

TEST(Subject, CompletedSubjectSendsNothingAndCompletesNewObserversAtOnce) {
    Subject<int> subject;
    int values = 0;
    int completions = 0;
    auto before = subject.Subscribe([&](int) { ++values; }, [&] { ++completions; });
    subject.OnCompleted();
    subject.OnNext(1);
    auto after = subject.Subscribe([&](int) { ++values; }, [&] { ++completions; });
    EXPECT_EQ(values, 0);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, SubscriptionOutlivingItsSubjectIsHarmless) {
    // Each observer holds a token, so the test sees whether anything still keeps the observer.
    auto early = std::make_shared<int>(0);
    auto lateToken = std::make_shared<int>(0);
    const std::weak_ptr<int> earlyHeld = early;
    const std::weak_ptr<int> lateHeld = lateToken;
    int calls = 0;
    DisposablePtr subscription;
    auto stream = [&] {
        Subject<int> subject;
        subscription = subject.Subscribe([&calls, early](int) { ++calls; });
        return subject.AsObservable();
    }();
    early.reset();
    // The subject's end lets go of its observers, though the subscription and the stream live on.
    EXPECT_TRUE(earlyHeld.expired());
    ASSERT_TRUE(subscription);
    subscription->Dispose();
    // A stream whose subject is gone takes a new observer without keeping it, and calls it never.
    auto late = stream.Subscribe([&calls, lateToken](int) { ++calls; }, [&calls, lateToken] { ++calls; });
    lateToken.reset();
    EXPECT_TRUE(lateHeld.expired());
    ASSERT_TRUE(late);
    late->Dispose();
    EXPECT_EQ(calls, 0);
}
