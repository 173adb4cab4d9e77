/*
 * Checks that the easing curves start at 0 and end at 1, and that some of them pass through a
 * fixed value in between.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using Engine::Tween::Ease;
using Engine::Tween::Evaluate;

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    // Walks the enum by number, so the eases from Linear to InOutBack must stay consecutive, and
    // one placed after InOutBack is not covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBack); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f);
    }
}

TEST(Ease, ShapesAtTheMiddleAndTheBackOvershoot) {
    struct Case {
        Ease ease;
        float t;
        float overshoot;
        float expected;
    };
    // OutBack at 0.8 with overshoot 0.5, counting from the end: 1 + 0.04 * (1.5 * -0.2 + 0.5) =
    // 1.008.
    const Case cases[] = {
        {Ease::OutQuad, 0.5f, 1.70158f, 0.75f},
        {Ease::InQuad, 0.5f, 1.70158f, 0.25f},
        {Ease::InOutQuad, 0.25f, 1.70158f, 0.125f},
        {Ease::OutExpo, 0.5f, 1.70158f, 0.96875f},
        {Ease::InBack, 0.2f, 1.70158f, -0.0464506f},      // dips below the start
        {Ease::OutBack, 0.8f, 0.5f, 1.008f},              // goes past the end and settles
        {Ease::OutBack, 0.8f, 1.70158f, 1.0464506f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t, c.overshoot), c.expected, 1e-5f);
    }
}
