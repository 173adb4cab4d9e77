/*
 * Drives a card's view through its entity and checks what the player would see, touch and hear. A
 * test sets components on the entity, spawns the card so that the view binds to them, then changes
 * components and steps a frame. The changes reach the view when the fixture's event systems run at
 * the end of that frame, so a check made before the frame would still see the old state. Turns and
 * glow are tweens and need further engine frames to move on.
 */
#include <gtest/gtest.h>

#include "engine/core/BoxCollider.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "model/generated/GameEntity.h"
#include "presentation/views/CardView.h"
#include "tests/presentation/views/ViewFixture.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using Engine::Core::SceneObject;
using PresentationSupport::ViewFixture;

// Each test gets its own fixture and one bare game entity. The entity has no key until Spawn, so
// tests that need several cards create their own entities instead.
struct CardViewTest : testing::Test {
  ViewFixture f;
  GameEntity* card = f.game().CreateEntity();

  // The key goes on before the view is linked, because the face is chosen from it at binding.
  // Settings that binding reads, such as the chosen back, have to be made before this call.
  Ecs::Views::CardView& Spawn() {
    card->AddCardKey(CardKey{ECardSuit::Hearts, ECardRank::Q});
    SceneObject& object = f.Spawn("Card", *card);
    return *object.GetComponent<Ecs::Views::CardView>();
  }
  // The settled turn after the flip's 0.1 s.
  static float AngleTo(const Ecs::Views::CardView& view, const glm::vec3& euler) {
    // The result is the dot product of two unit quaternions, not an angle: 1 or -1 means the same
    // rotation, as q and -q turn alike. Callers therefore compare its absolute value with 1.
    return glm::dot(view.transform().localRotation(), Engine::Core::Euler(euler));
  }
  static bool Touchable(const Ecs::Views::CardView& view) {
    return view.sceneObject().GetComponent<Engine::Core::BoxCollider>()->enabled();
  }
};

}  // namespace

TEST_F(CardViewTest, ShowsItsFaceAndTheChosenBack) {
  f.playerSettings->settings->CardBackTextureIndex = 2;
  auto& view = Spawn();
  ASSERT_NE(view.frontMaterial(), nullptr);
  ASSERT_NE(view.backMaterial(), nullptr);
  EXPECT_EQ(view.frontMaterial()->mainTexture->name(), "Cards/Faces/Hearts_Q");
  EXPECT_EQ(view.backMaterial()->mainTexture, f.cardsBase->CardBacks()[2]);
  card->ReplaceTexture(1);
  f.Frame();
  EXPECT_EQ(view.backMaterial()->mainTexture, f.cardsBase->CardBacks()[1]);
  // Replacing the component only records the index. The view looks the back up when the event
  // systems run, so the exception for an index past the list comes out of Frame.
  card->ReplaceTexture(9);
  EXPECT_THROW(f.Frame(), std::out_of_range);
}

TEST_F(CardViewTest, TurnsToTheOrientationsAngles) {
  struct Case {
    Shell::EOrientationType orientation;
    bool faceUp;
    glm::vec3 euler;
  };
  const Case cases[] = {{Shell::EOrientationType::Horizontal, true, {0.0F, 0.0F, 180.0F}},
                        {Shell::EOrientationType::Horizontal, false, {0.0F, 0.0F, 0.0F}},
                        {Shell::EOrientationType::Vertical, false, {0.0F, -90.0F, 0.0F}},
                        {Shell::EOrientationType::Vertical, true, {0.0F, -90.0F, 180.0F}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.orientation)) + (c.faceUp ? " up" : " down"));
    f.playerSettings->settings->OrientationType = c.orientation;
    GameEntity* entity = f.game().CreateEntity();
    entity->AddCardKey(CardKey{ECardSuit::Spades, ECardRank::A});
    entity->isFrontUp(c.faceUp);
    auto& view = *f.Spawn("Card", *entity).GetComponent<Ecs::Views::CardView>();
    // Binding starts the turn as a tween; these frames carry it to its end before the angle is
    // read.
    f.harness.StepFrames(6);
    EXPECT_NEAR(std::abs(AngleTo(view, c.euler)), 1.0F, 1e-4F);
    // The face (material 0, on the quad's +z side) looks up at the camera exactly when face up.
    const auto* model = view.sceneObject().transform().GetChild(0);
    // Turning the quad's +z axis into world space gives the way the face points, so y is 1 for up
    // and -1 for down. This catches a model mounted the wrong way round, which the angles alone
    // would not.
    const glm::vec3 faceNormal = model->rotation() * glm::vec3(0.0F, 0.0F, 1.0F);
    EXPECT_NEAR(faceNormal.y, c.faceUp ? 1.0F : -1.0F, 1e-4F);
    entity->Destroy();
  }
}

TEST_F(CardViewTest, ColliderIsOnExactlyWhileAvailableAndNotDraggedWhateverTheOrder) {
  // Every pair of final states reached through either order of the two calls in one frame, and
  // at binding.
  for (bool available : {false, true}) {
    for (bool dragged : {false, true}) {
      for (bool availabilityFirst : {false, true}) {
        SCOPED_TRACE(std::string(available ? "available" : "unavailable") + (dragged ? " dragged" : "") +
                     (availabilityFirst ? " availability first" : " drag first"));
        GameEntity* entity = f.game().CreateEntity();
        entity->AddCardKey(CardKey{ECardSuit::Clubs, ECardRank::Seven});
        // Both flags start opposite to the wanted end, so each later call is a real change. For
        // available and not dragged, the card binds unavailable and dragged with its collider off,
        // and ends with it on.
        entity->isAvailable(!available);
        entity->isDragged(!dragged);
        auto& view = *f.Spawn("Card", *entity).GetComponent<Ecs::Views::CardView>();
        EXPECT_EQ(Touchable(view), !available && dragged) << "at binding";
        if (availabilityFirst) {
          entity->isAvailable(available);
          f.Frame();
          entity->isDragged(dragged);
        } else {
          entity->isDragged(dragged);
          f.Frame();
          entity->isAvailable(available);
        }
        f.Frame();
        EXPECT_EQ(Touchable(view), available && !dragged);
        // Both in one frame.
        entity->isAvailable(!available);
        entity->isDragged(!dragged);
        f.Frame();
        EXPECT_EQ(Touchable(view), !available && dragged);
        entity->Destroy();
      }
    }
  }
  // The case a later-writer-wins rule gets wrong: a card whose drag ends in the frame it closes.
  GameEntity* entity = f.game().CreateEntity();
  entity->AddCardKey(CardKey{ECardSuit::Clubs, ECardRank::K});
  entity->isAvailable(true);
  entity->isDragged(true);
  auto& view = *f.Spawn("Card", *entity).GetComponent<Ecs::Views::CardView>();
  // The end of the drag taken alone would switch the collider on, and closing the card would
  // switch it off. The result has to come from both flags, whichever event is handled last.
  entity->isAvailable(false);
  entity->isDragged(false);
  f.Frame();
  EXPECT_FALSE(Touchable(view));
  // Available given back to a card still carried: still not touchable.
  entity->isDragged(true);
  f.Frame();
  entity->isAvailable(true);
  f.Frame();
  EXPECT_FALSE(Touchable(view));
}

TEST_F(CardViewTest, UnavailableFaceIsDimmed) {
  auto& view = Spawn();
  // The card was never made available, so binding itself has to apply the dimmed colour without
  // waiting for an event.
  EXPECT_EQ(view.frontMaterial()->color, view.notAvailableColor);
  EXPECT_LT(view.notAvailableColor.r, 1.0F);
  card->isAvailable(true);
  f.Frame();
  EXPECT_EQ(view.frontMaterial()->color, Engine::Core::Color{});
}

TEST_F(CardViewTest, PlayedSoundsOnceAndIsClearedSoTheNextPlayIsHeard) {
  Spawn();
  for (int play = 1; play <= 2; ++play) {
    card->isPlayed(true);
    f.Frame();
    // The flag must be down again after the frame: setting a flag that is already up is no change,
    // so the second play would raise no event and the count would stay at 1.
    EXPECT_FALSE(card->isPlayed());
    EXPECT_EQ(f.log->Count("PlayFx cardPlace3"), play);
  }
}

TEST_F(CardViewTest, GlowPulsesWhileBackLitAndStopsWhereItIs) {
  auto& view = Spawn();
  SceneObject& glow = *view.backLight;
  auto& sprite = *glow.GetComponent<Engine::Core::SpriteRenderer>();
  const float baseAlpha = sprite.color().a;
  ASSERT_LT(baseAlpha, 1.0F);
  EXPECT_FALSE(glow.activeSelf());

  card->ReplaceBackLightCard(true);
  f.Frame();
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_TRUE(view.isPulsing());
  // Far enough into the pulse for the alpha to have left its base, yet short of full. The ASSERT
  // above makes sure there is room between the two.
  f.harness.StepFrames(14);
  const float halfway = sprite.color().a;
  EXPECT_GT(halfway, baseAlpha);
  EXPECT_LT(halfway, 1.0F);

  // Off and on again in one frame (the hint choosing the same card again): one call, one pulse.
  card->ReplaceBackLightCard(false);
  card->ReplaceBackLightCard(true);
  f.Frame();
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_TRUE(view.isPulsing());

  card->ReplaceBackLightCard(false);
  f.Frame();
  const float stopped = sprite.color().a;
  EXPECT_FALSE(glow.activeSelf());
  EXPECT_FALSE(view.isPulsing());
  // A pulse that was merely hidden would go on changing the alpha during this half second; an
  // equal value shows that the tween itself was stopped.
  f.harness.Step(0.5F);
  EXPECT_FLOAT_EQ(sprite.color().a, stopped);
}
