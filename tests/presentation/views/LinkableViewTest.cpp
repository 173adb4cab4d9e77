/*
 * Follows the tie between an entity and its scene object from binding to the end of either one.
 * Spawning links a view to the entity, which places the object and leaves the link, transform and
 * listeners on the entity. From then on component changes reach the object through the event
 * systems. Whichever side goes first, the other must let go of it: a destroyed entity takes its
 * object along, while an entity whose object is gone lives on without a view. The remaining tests
 * cover the camera, sizes by screen shape and the light switch.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "model/generated/GameEntity.h"
#include "presentation/views/CameraView.h"
#include "presentation/views/DeckView.h"
#include "presentation/views/EntityLink.h"
#include "presentation/views/LightEnabler.h"
#include "presentation/views/CardView.h"
#include "shell/InstantiateInjected.h"
#include "tests/presentation/views/ViewFixture.h"

namespace {

using Engine::Core::Handle;
using Engine::Core::SceneObject;
using PresentationSupport::ViewFixture;

struct LinkableViewTest : testing::Test {
  ViewFixture f;
  GameEntity* entity = f.game().CreateEntity();
  glm::quat Turn(float yDegrees) { return Engine::Core::Euler(glm::vec3(0.0F, yDegrees, 0.0F)); }
};

}  // namespace

TEST_F(LinkableViewTest, BindingPlacesTheObjectFollowsPositionsButNotLaterRotations) {
  // Position and rotation are on the entity before the spawn, so binding alone has to place the
  // object; no frame runs before the first checks.
  entity->AddPosition(glm::vec3(1.0F, 2.0F, 3.0F));
  entity->AddRotation(Turn(30.0F));
  SceneObject& object = f.Spawn("Stack", *entity);
  EXPECT_EQ(object.transform().position(), glm::vec3(1.0F, 2.0F, 3.0F));
  EXPECT_NEAR(glm::dot(object.transform().rotation(), Turn(30.0F)), 1.0F, 1e-5F);
  ASSERT_TRUE(entity->hasTransform());
  EXPECT_EQ(entity->transform()->Value, &object.transform());
  EXPECT_EQ(entity->link()->View->Transform(), &object.transform());
  EXPECT_EQ(entity->engineInstanceId()->EngineInstanceID, object.GetInstanceID());

  entity->ReplacePosition(glm::vec3(4.0F, 0.0F, 0.0F));
  // Two changes before one frame: the view is told once the event systems run and ends at the last
  // value, 5.
  entity->ReplacePosition(glm::vec3(5.0F, 0.0F, 0.0F));
  entity->ReplaceRotation(Turn(90.0F));
  EXPECT_EQ(object.transform().position(), glm::vec3(1.0F, 2.0F, 3.0F));  // not before the event systems
  f.Frame();
  EXPECT_EQ(object.transform().position(), glm::vec3(5.0F, 0.0F, 0.0F));
  // Rotation is taken at binding and not followed. Had the object turned to 90 degrees, it would
  // be 60 away from 30 and the dot product would be cos(30) = 0.866.
  EXPECT_NEAR(glm::dot(object.transform().rotation(), Turn(30.0F)), 1.0F, 1e-5F);
}

TEST_F(LinkableViewTest, DestroyedEntityTakesItsObjectAtTheEndOfTheFrameAndLetsGoOfIt) {
  SceneObject& object = f.Spawn("Deck", *entity);
  // The handle turns false once the object is destroyed, so it can be asked afterwards where the
  // plain reference must not be touched.
  Handle<SceneObject> handle(object);
  auto* link = object.GetComponent<Ecs::Views::EntityLink>();
  ASSERT_EQ(link->entity(), entity);
  EXPECT_TRUE(entity->IsRetainedBy(link));
  entity->Destroy();
  // The link lets go within Destroy itself, whereas the object stays alive until the frame ends.
  // Between the two moments the link has to answer null for its entity.
  EXPECT_FALSE(entity->IsRetainedBy(link));
  EXPECT_EQ(link->entity(), nullptr);
  EXPECT_TRUE(handle);
  f.Frame();
  EXPECT_FALSE(handle);
}

TEST_F(LinkableViewTest, ObjectDestroyedFirstLeavesTheListsAndAnswersTransformWithNull) {
  entity->AddPosition(glm::vec3(1.0F, 0.0F, 0.0F));
  entity->isAvailable(false);
  SceneObject& object = f.Spawn("Card", *entity);
  auto* view = dynamic_cast<Ecs::Views::CardView*>(entity->link()->View);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(entity->positionListener()->value->size(), 1U);
  // Destroy only marks the object; it goes at the end of the engine frame inside Frame, and its
  // views leave the entity's listener lists then.
  f.engine().Destroy(object);
  f.Frame();

  // The entity lives on with its Link and listener components, emptied of the gone view.
  ASSERT_TRUE(entity->isEnabled());
  ASSERT_TRUE(entity->hasLink());
  // The Link component can still be asked after its object is gone, and answers null. Code that
  // goes through a link to a transform has to allow for that.
  EXPECT_EQ(entity->link()->View->Transform(), nullptr);
  ASSERT_TRUE(entity->hasPositionListener());
  EXPECT_TRUE(entity->positionListener()->value->empty());
  EXPECT_TRUE(entity->availableListener()->value->empty());
  EXPECT_TRUE(entity->hasLinkRemovedListener());
  EXPECT_FALSE(entity->IsRetainedBy(entity->link()->View));

  // Later changes reach nobody (the sanitizers watch for a call into freed memory).
  entity->ReplacePosition(glm::vec3(9.0F, 0.0F, 0.0F));
  entity->isAvailable(true);
  entity->isPlayed(true);
  f.Frame();
  // With no card view listening, nothing plays the sound or lowers the flag, so it stays up.
  EXPECT_TRUE(entity->isPlayed());
  EXPECT_EQ(f.log->Count("PlayFx cardPlace3"), 0);
  entity->Destroy();
}

TEST_F(LinkableViewTest, LinkRemovedDestroysTheObjectAndTheEntityLivesOnWithoutAView) {
  SceneObject& object = f.Spawn("Foundation", *entity);
  Handle<SceneObject> handle(object);
  entity->RemoveLink();
  f.Frame();  // the link-removed event runs here; the object goes at the end of the next frame
  f.Frame();
  EXPECT_FALSE(handle);
  EXPECT_TRUE(entity->isEnabled());
  // A change on an entity that has lost its view must pass through the event systems without
  // reaching the destroyed object.
  entity->ReplacePosition(glm::vec3(2.0F, 0.0F, 0.0F));
  f.Frame();
}

TEST_F(LinkableViewTest, CameraViewCarriesItsCameraAndLinkingOtherEntitiesFails) {
  SceneObject& object = f.Spawn("Camera_Vert", *entity);
  auto* view = object.GetComponent<Ecs::Views::CameraView>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Camera(), nullptr);
  EXPECT_TRUE(view->Camera()->orthographic());

  auto* other = Contexts::sharedInstance().action().CreateEntity();
  // Built through the container directly because the fixture's Spawn links at once and takes a
  // game entity. Link accepts the general entity type and casts it by reference, so an entity of
  // the action context throws instead of yielding null.
  SceneObject& stack = ContainerUtil::InstantiateInjected(f.engine(), *f.container, "Stack");
  EXPECT_THROW(stack.GetComponent<Ecs::Views::StackView>()->Link(*other, Contexts::sharedInstance().action().contextInfo()),
               std::bad_cast);
}

TEST_F(LinkableViewTest, PlacesAreSizedToTheScreensShape) {
  struct Case {
    int width, height;
    float card, deck, place;
  };
  for (const Case& c : {Case{1080, 2160, 0.9F, 0.8F, 0.375F}, Case{1536, 2048, 1.1F, 1.0F, 0.45F}}) {
    SCOPED_TRACE(c.width);
    // The size has to be set before the objects are created, as they take their scale while being
    // instantiated. The first case is 0.5 wide for 1 high, the second 0.75.
    f.engine().screen().SetSize(c.width, c.height);
    EXPECT_FLOAT_EQ(f.engine().Instantiate("Card").transform().localScale().x, c.card);
    EXPECT_FLOAT_EQ(f.engine().Instantiate("Deck").transform().localScale().x, c.deck);
    EXPECT_FLOAT_EQ(f.engine().Instantiate("Foundation").transform().localScale().x, c.place);
    EXPECT_FLOAT_EQ(f.engine().Instantiate("Stack").transform().localScale().x, c.place);
  }
}

TEST(LightEnabler, SwitchesItsRigOnWhenTheSceneStarts) {
  TestSupport::EngineHarness harness;
  auto& rig = harness.engine().CreateObject("Lights");
  rig.SetActive(false);
  auto& enabler = harness.engine().CreateObject("Enabler").AddComponent<Ecs::Views::LightEnabler>();
  // Assigned after the component was added and still in time, because the rig is switched on
  // during the first frame and not when the component is created.
  enabler.lightRoot = rig;
  EXPECT_FALSE(rig.activeSelf());
  harness.StepFrames(1);
  EXPECT_TRUE(rig.activeSelf());
  enabler.Dispose();
}
