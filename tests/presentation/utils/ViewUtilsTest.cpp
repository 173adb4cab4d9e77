/*
 * Checks the small helpers the views rest on: layer ids and masks against the engine's own
 * answers, linear remapping, and the controller that places and scales an object by the screen's
 * width over height. The first three are plain calls without an engine. The controller cases build
 * a fresh engine each, since the screen's size has to be set before the object wakes.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "presentation/utils/ExtensionMethods.h"
#include "presentation/utils/Object3dScaleController.h"
#include "rules/utils/Layers.h"
#include "tests/support/EngineHarness.h"

using Core::Utils::ExtensionMethods;
using Core::Utils::LayerMasks;
using Core::Utils::Layers;
using Engine::Core::LayerMask;

TEST(Layers, IdsAreTheEnginesLayersOfTheNames) {
  EXPECT_EQ(Layers::CardLayer(), LayerMask::NameToLayer("Card"));
  EXPECT_EQ(Layers::TableLayer(), LayerMask::NameToLayer("Table"));
  EXPECT_EQ(Layers::DeckLayer(), LayerMask::NameToLayer("Deck"));
  EXPECT_EQ(Layers::FoundationLayer(), LayerMask::NameToLayer("Foundation"));
  EXPECT_EQ(Layers::StackLayer(), LayerMask::NameToLayer("Stack"));
  EXPECT_EQ(Layers::PlayerLayer(), LayerMask::NameToLayer("Player"));
  EXPECT_EQ(Layers::InteractableLayer(), LayerMask::NameToLayer("Interactable"));
  EXPECT_EQ(Layers::DefaultLayer(), 0);
  // The rules' name reads the same cache.
  EXPECT_EQ(Ecs::Views::Layers::CardLayer(), Layers::CardLayer());

  // A name the project lacks is cached like any other answer.
  Layers::Layer missing("NoSuchLayer");
  // Asked twice on purpose: the second call has to give the same -1, so -1 cannot double as a mark
  // for "not looked up yet".
  EXPECT_EQ(missing.Id(), -1);
  EXPECT_EQ(missing.Id(), -1);
}

TEST(LayerMasks, MasksHoldTheBitsOfTheirLayers) {
  EXPECT_EQ(LayerMasks::Player(), LayerMask::GetMask({"Player"}));
  EXPECT_EQ(LayerMasks::InteractableAndAi(), LayerMask::GetMask({"Interactable", "Ai"}));
  EXPECT_EQ(LayerMasks::All(), LayerMask::GetMask({"Default", "Player", "Interactable", "Ai"}));
  EXPECT_EQ(LayerMasks::Ai() | LayerMasks::Interactable(), LayerMasks::InteractableAndAi());
}

TEST(ExtensionMethods, RemapIsLinearAndUnclamped) {
  EXPECT_FLOAT_EQ(ExtensionMethods::Remap(0.5F, 0.0F, 1.0F, 10.0F, 20.0F), 15.0F);
  // An input of 2 lies outside 0..1 and is carried on along the line: 10 + 2 * (20 - 10) = 30,
  // where a clamp would give 20.
  EXPECT_FLOAT_EQ(ExtensionMethods::Remap(2.0F, 0.0F, 1.0F, 10.0F, 20.0F), 30.0F);
}

TEST(Object3dScaleController, DepthAndScaleFollowTheScreensShape) {
  struct Case {
    int width, height;
    bool side;
    float z, scale;
  };
  // With side set, z is -(width / height) * 3 / 0.61: 1080 / 2160 = 0.5 gives -2.459, and 1536 /
  // 2048 = 0.75 gives -3.689.
  const Case cases[] = {
      {1080, 2160, true, -2.459F, 1.1F},
      {1080, 2160, false, 3.359F, 1.1F},
      {1536, 2048, true, -3.689F, 1.3F},
      {1536, 2048, false, 4.789F, 1.3F},
      {1000, 2400, true, -0.4167F * 3.0F / 0.61F, 1.05F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    TestSupport::EngineHarness harness;
    harness.engine().screen().SetSize(c.width, c.height);
    auto& root = harness.engine().CreateObject("Root");
    auto& object = harness.engine().CreateObject("Scaled");
    // Kept inactive while the controller gets its fields. No frame is stepped before the checks,
    // so side and rootScale must be in place when the object is switched on.
    object.SetActive(false);
    object.transform().localPosition(glm::vec3(1.0F, 2.0F, 0.0F));
    auto& controller = object.AddComponent<Core::Utils::Object3dScaleController>();
    controller.side = c.side;
    controller.rootScale = root.transform();
    object.SetActive(true);
    EXPECT_NEAR(object.transform().localPosition().z, c.z, 0.01F);
    // Of the position z is replaced while x keeps what was set; the scale goes to the root, not to
    // this object.
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 1.0F);
    EXPECT_FLOAT_EQ(root.transform().localScale().x, c.scale);
  }
}
