/*
 * Checks how transforms combine position, rotation and scale through a parent chain, and how the
 * links of that chain may change. The fixture's harness supplies an engine, Make places named
 * objects in it, and the tests then link their transforms with SetParent. Placement is compared
 * within a tolerance, while parents, children and sibling positions are compared exactly.
 */
#include "engine/core/SceneObject.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace Engine::Core;

namespace {

// Compares axis by axis with a tolerance of 1e-4, because rotating and scaling floats leaves
// rounding errors that an exact comparison would trip over.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct TransformTest : testing::Test {
    TestSupport::EngineHarness harness;
    // The returned reference points into an object created in the harness engine, so it must not
    // be used after the fixture ends.
    Transform& Make(const char* name, const Vector3& position, const Vector3& euler, const Vector3& scale) {
        Transform& t = harness.engine().CreateObject(name).transform();
        t.localPosition(position);
        t.localEulerAngles(euler);
        t.localScale(scale);
        return t;
    }
};

}  // namespace

TEST_F(TransformTest, ReparentingKeepsWorldPlacementBothWays) {
    Transform& parent = Make("parent", {5, 1, -2}, {0, 90, 0}, {2, 2, 2});
    Transform& child = Make("child", {1, 2, 3}, {10, 20, 30}, {1, 1, 1});
    const Vector3 position = child.position();
    const Quaternion rotation = child.rotation();

    child.SetParent(&parent);
    ExpectNear(child.position(), position);
    EXPECT_TRUE(Approximately(child.rotation(), rotation));
    ExpectNear(child.lossyScale(), {1, 1, 1});
    // World scale 1 under a parent of scale 2 needs a local scale of 1 / 2 = 0.5.
    ExpectNear(child.localScale(), {0.5f, 0.5f, 0.5f});

    parent.position({0, 0, 0});  // the child now follows its parent
    EXPECT_FALSE(Approximately(child.position(), position));
    // Taken after the parent moved, so detaching is checked against the new placement and not the
    // original one.
    const Vector3 moved = child.position();
    child.SetParent(nullptr);
    ExpectNear(child.position(), moved);
    EXPECT_EQ(child.parent(), nullptr);
}

TEST_F(TransformTest, ReparentingWithoutKeepingWorldKeepsLocalValues) {
    Transform& parent = Make("parent", {5, 0, 0}, {0, 0, 0}, {1, 1, 1});
    Transform& child = Make("child", {1, 0, 0}, {0, 0, 0}, {1, 1, 1});
    child.SetParent(&parent, false);
    ExpectNear(child.localPosition(), {1, 0, 0});
    // The local offset stays 1 and the parent adds 5, giving x = 6.
    ExpectNear(child.position(), {6, 0, 0});
}

TEST_F(TransformTest, WorldValuesComposeThroughTheHierarchy) {
    Transform& parent = Make("parent", {0, 0, 10}, {0, 90, 0}, {2, 2, 2});
    Transform& child = Make("child", {1, 0, 0}, {0, 0, 0}, {1, 1, 1});
    child.SetParent(&parent, false);
    // +x of the parent points along world -z after a quarter turn about y; scaled by 2.
    ExpectNear(child.position(), {0, 0, 8});
    // The way back: (0,0,8) minus (0,0,10) is (0,0,-2), which unrotates to (2,0,0) and halves to
    // (1,0,0).
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    Transform& a = Make("a", {}, {}, {1, 1, 1});
    Transform& b = Make("b", {}, {}, {1, 1, 1});
    b.SetParent(&a);
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
    // Neither refused call may leave a half-made link behind.
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(TransformTest, SiblingIndexOrdersChildren) {
    Transform& parent = Make("parent", {}, {}, {1, 1, 1});
    Transform& first = Make("first", {}, {}, {1, 1, 1});
    Transform& second = Make("second", {}, {}, {1, 1, 1});
    first.SetParent(&parent);
    second.SetParent(&parent);
    EXPECT_EQ(second.GetSiblingIndex(), 1);
    second.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &second);
    // Two children allow the indexes 0 and 1, so 99 ends up as 1.
    first.SetSiblingIndex(99);  // clamped
    EXPECT_EQ(first.GetSiblingIndex(), 1);
    EXPECT_EQ(parent.Find("first"), &first);
}
