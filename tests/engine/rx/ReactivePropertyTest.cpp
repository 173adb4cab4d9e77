/*
 * Checks that a property hands a new subscriber its current value at once and later changes after
 * that, and skips an equal value unless forced.
 */
#include "engine/rx/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Rx::ReactiveProperty;

TEST(ReactiveProperty, SubscriberGetsCurrentValueThenChanges) {
    ReactiveProperty<int> property(3);
    std::vector<int> seen;
    auto subscription = property.Subscribe([&](int v) { seen.push_back(v); });
    property.Value(4);
    // Joins while the value is 4, so its first entry is -4; at 5 the earlier subscriber is called
    // first.
    auto viaStream = property.AsObservable().Subscribe([&](int v) { seen.push_back(-v); });
    property.Value(5);
    EXPECT_EQ(seen, (std::vector<int>{3, 4, -4, 5, -5}));
}

TEST(ReactiveProperty, EqualValueNotifiesNobodyUnlessForced) {
    ReactiveProperty<int> property(3);
    int calls = 0;
    auto subscription = property.Subscribe([&](int) { ++calls; });
    property.Value(3);
    EXPECT_EQ(calls, 1);
    property.SetValueAndForceNotify(3);
    EXPECT_EQ(calls, 2);
}
