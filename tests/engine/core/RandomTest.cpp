/*
 * Checks the bounds and the repeatability of the seeded generator. Each test uses fixed seeds, so
 * a failure comes back on the next run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using Engine::Core::Random;

TEST(Random, IntegerRangeExcludesMaximumAndEmptyRangeGivesMinimum) {
    Random random(1);
    struct Case {
        int min, max, expected;
    };
    // The maximum is excluded, so 0..1 can only give 0. A maximum at or below the minimum, as in
    // 5..2, gives the minimum.
    const Case degenerate[] = {{0, 0, 0}, {0, 1, 0}, {5, 5, 5}, {5, 2, 5}, {-3, -3, -3}};
    for (const Case& c : degenerate) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(random.Range(c.min, c.max), c.expected);
    }
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The values are -2 to 2, and 2000 draws are plenty to meet all five.
    EXPECT_EQ(seen.size(), 5u);
}

TEST(Random, FullIntegerSpanDoesNotOverflow) {
    Random random(2);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 4294967295, too large for an int, so computing it in int
        // would overflow.
        const int v = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(Random, ValuesAndPointsStayInTheirBounds) {
    Random random(3);
    for (int i = 0; i < 2000; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = random.Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        const auto p = random.insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
}

TEST(Random, SameSeedReplaysTheSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    // Both generators are 50 draws in by now, so this covers reseeding a used one.
    a.InitState(7);
    b.InitState(7);
    EXPECT_EQ(a.value(), b.value());
}
