/*
 * Casts rays at box colliders and checks which one is hit, at what distance, and which are passed
 * over. The fixture places unit boxes along the y axis, so an expected distance follows from a
 * box's centre, its half size of 0.5 and the ray's start at y = 10. The last test covers the layer
 * names and bit masks that the filtered casts use.
 */
#include "engine/core/BoxCollider.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace Engine::Core;

namespace {

// Three unit boxes stacked under a ray cast straight down from y = 10.
struct PhysicsTest : testing::Test {
    TestSupport::EngineHarness harness;
    ::Engine::Core::Engine& engine = harness.engine();
    const Ray down{{0, 10, 0}, {0, -1, 0}};

    BoxCollider& Box(const char* name, float y, const char* layer) {
        SceneObject& o = engine.CreateObject(name);
        o.transform().position({0, y, 0});
        o.layer(LayerMask::NameToLayer(layer));
        return o.AddComponent<BoxCollider>();
    }
};

}  // namespace

TEST_F(PhysicsTest, RaycastReturnsTheNearestHit) {
    Box("table", 0, "Table");
    BoxCollider& card = Box("card", 2, "Card");
    Box("under", 1, "Card");
    const auto hit = engine.physics().Raycast(down);
    ASSERT_TRUE(hit);
    // The card is neither the first nor the last box created, so creation order can't give this
    // answer. Its top is at 2 + 0.5 = 2.5, which is 10 - 2.5 = 7.5 below the start.
    EXPECT_EQ(hit->collider, &card);
    EXPECT_EQ(hit->sceneObject, &card.sceneObject());
    EXPECT_FLOAT_EQ(hit->distance, 7.5f);
    EXPECT_FLOAT_EQ(hit->point.y, 2.5f);
}

TEST_F(PhysicsTest, RaycastPassesMaskedDisabledAndInactiveColliders) {
    BoxCollider& table = Box("table", 0, "Table");
    BoxCollider& disabled = Box("disabled", 3, "Card");
    BoxCollider& inactive = Box("inactive", 2, "Card");
    BoxCollider& otherLayer = Box("deck", 1, "Deck");
    disabled.enabled(false);
    inactive.sceneObject().SetActive(false);
    // Going down, the ray meets the disabled box at 3 and the inactive one at 2 before the deck at
    // 1. The mask below then leaves out the deck as well, so the table is next.
    EXPECT_EQ(engine.physics().Raycast(down)->collider, &otherLayer);
    const int mask = LayerMask::GetMask({"Table", "Card"});
    EXPECT_EQ(engine.physics().Raycast(down, 100.0f, mask)->collider, &table);
    EXPECT_FALSE(engine.physics().Raycast(down, 5.0f, mask));  // the table is 9.5 away
}

TEST_F(PhysicsTest, RaycastHitsRotatedAndScaledBoxesInWorldUnits) {
    BoxCollider& box = Box("box", 0, "Default");
    box.transform().localScale({4, 2, 4});
    box.transform().localEulerAngles({0, 45, 0});
    const auto hit = engine.physics().Raycast(Ray({10, 0, 0}, {-1, 0, 0}));
    ASSERT_TRUE(hit);
    // Turned by 45 degrees, the box shows the ray an edge instead of a face. Half the diagonal of
    // its 4 by 4 base is 2 * sqrt(2), about 2.83, so the hit comes after about 7.17.
    EXPECT_NEAR(hit->distance, 10.0f - 2.0f * std::sqrt(2.0f), 1e-4f);
}

TEST_F(PhysicsTest, RaycastFromInsideABoxDoesNotHitIt) {
    Box("around", 10, "Default");
    // The box spans y from 9.5 to 10.5, so the ray starts at its centre and leaves through the
    // bottom face without a hit.
    EXPECT_FALSE(engine.physics().Raycast(down, 5.0f));
}

TEST(LayerMask, NamedLayersAndUnknownNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_GE(LayerMask::NameToLayer("Card"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Default is layer 0 and so bit value 1. The unknown name adds no bit, although its layer
    // number is -1.
    EXPECT_EQ(LayerMask::GetMask({"Default", "NoSuchLayer"}), 1);
    EXPECT_EQ(LayerMask::LayerToName(LayerMask::NameToLayer("Stack")), "Stack");
    EXPECT_FALSE(LayerMask::Contains(LayerMask::DefaultRaycastLayers, LayerMask::NameToLayer("Ignore Raycast")));
}
