/*
 * Checks a pool that copies a template component's object under a parent and lends the copies out.
 * The fixture creates parent and template in an engine harness, and each test then builds its own
 * pool. The template's placement and scale must be set before that, since copies are made in the
 * pool's constructor. Asking for a copy reuses a free one or makes another, and releasing gives it
 * back.
 */
#include "engine/core/BoxCollider.h"
#include "tests/support/EngineHarness.h"
#include "utils/TemplatePool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Core::BoxCollider;

// The two objects and the component are references to things created through the harness's engine,
// so the harness must come first.
struct TemplatePoolTest : ::testing::Test {
    TestSupport::EngineHarness harness;
    Engine::Core::SceneObject& parent = harness.engine().CreateObject("Parent");
    Engine::Core::SceneObject& original = harness.engine().CreateObject("Template");
    BoxCollider& component = original.AddComponent<BoxCollider>();

    template <class Pool>
    static std::vector<BoxCollider*> Active(const Pool& pool) {
        // Keeps the order of the pool's range, so comparing with a list checks the order as well
        // as which copies are in use.
        std::vector<BoxCollider*> active;
        for (BoxCollider* copy : pool.GetActiveTemplates()) active.push_back(copy);
        return active;
    }
};

TEST_F(TemplatePoolTest, CopiesAreMadeInactiveUnderTheParentKeepingLocalPlacement) {
    original.transform().localPosition({1, 2, 3});
    parent.transform().position({10, 0, 0});
    Utils::TemplatePool<BoxCollider> pool(component, &parent.transform(), 2);
    EXPECT_FALSE(original.activeSelf());
    EXPECT_EQ(parent.transform().childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto& child = parent.transform().GetChild(i)->sceneObject();
        EXPECT_FALSE(child.activeSelf());
        // The local position stays (1, 2, 3) although the parent stands at (10, 0, 0): the copy
        // moves with its parent and does not hold on to the template's world position.
        EXPECT_EQ(child.transform().localPosition(), Engine::Core::Vector3(1, 2, 3));
    }
    EXPECT_TRUE(Active(pool).empty());
}

TEST_F(TemplatePoolTest, FreeCopiesAreReusedAndMoreAreMadeWhenAllAreInUse) {
    Utils::TemplatePool<BoxCollider> pool(component, &parent.transform(), 2);
    BoxCollider& first = pool.GetFirstAvailable();
    BoxCollider& second = pool.GetFirstAvailable();
    EXPECT_NE(&first, &second);
    BoxCollider& third = pool.GetFirstAvailable();
    // The pool started with two copies and both are taken, so the third request adds a child.
    EXPECT_EQ(parent.transform().childCount(), 3);
    EXPECT_EQ(Active(pool), (std::vector<BoxCollider*>{&first, &second, &third}));

    pool.Release(first);
    pool.Release(component);  // not one of the pool's copies: ignored
    // The range is walked afresh: the released copy no longer shows.
    const auto range = pool.GetActiveTemplates();
    std::vector<BoxCollider*> seen(range.begin(), range.end());
    EXPECT_EQ(seen, (std::vector<BoxCollider*>{&second, &third}));
    // The released copy is handed out again in preference to making a fourth.
    EXPECT_EQ(&pool.GetFirstAvailable(), &first);

    pool.ReleaseAll();
    EXPECT_TRUE(Active(pool).empty());
}

TEST_F(TemplatePoolTest, SetAllToScaleOneResetsEveryCopy) {
    original.transform().localScale({2, 2, 2});
    Utils::TemplatePool<BoxCollider> pool(component, &parent.transform(), 2);
    // No copy has been taken yet, so this shows that the reset also reaches the free ones.
    pool.SetAllToScaleOne();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(parent.transform().GetChild(i)->localScale(), Engine::Core::Vectors::One);
}

}  // namespace
