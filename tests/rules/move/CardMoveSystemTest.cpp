/*
 * Runs the card gliding and score systems directly, without an engine: a test puts entities into
 * the shared contexts, calls Execute once per frame and reads the components back. A glide lasts
 * as long as the card has its target transform, and the frame time is set by hand. The contexts
 * are one shared instance, so what a test leaves there is reset at its end.
 */
#include <memory>

#include <gtest/gtest.h>

#include "model/Contexts.h"
#include "rules/move/CardMoveSystem.h"
#include "rules/move/ScoreCalculateSystem.h"

namespace {

class ManualTime final : public Ecs::ITimeProvider {
 public:
  // The system holds the same clock object, so a test can still change the frame length after the
  // system is built.
  float delta = 1.0F / 30.0F;
  float Time() const override { return 0.0F; }
  float DeltaTime() const override { return delta; }
  float FixedDeltaTime() const override { return 0.02F; }
  float TimeScale() const override { return 1.0F; }
};

template <class T>
std::shared_ptr<T> NotOwned(T& object) {
  // The deleter does nothing: the object belongs to the contexts, and the pointer only lends it to
  // the system.
  return std::shared_ptr<T>(&object, [](T*) {});
}

struct MoveFixture {
  Contexts& contexts = Contexts::sharedInstance();
  std::shared_ptr<ManualTime> time = std::make_shared<ManualTime>();
  // Declared after the contexts and the clock because members are initialised in that order and
  // this one needs both.
  Ecs::CardMoveSystem system{NotOwned(contexts.game()), time};
  ~MoveFixture() { contexts.Reset(); }

  GameEntity* Card(const glm::vec3& from, const glm::vec3& to) {
    GameEntity* card = contexts.game().CreateEntity();
    card->AddCardKey({Core::Cards::ECardSuit::Hearts, Core::Cards::ECardRank::Q});
    card->AddPosition(from);
    card->AddRotation(glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
    card->AddTargetTransform(Core::Utils::TransformInfo(to, glm::angleAxis(1.0F, glm::vec3(0.0F, 1.0F, 0.0F))));
    return card;
  }
};

TEST(CardMoveSystem, CardTenUnitsAwayArrivesOnTheFourthFrameAndIsNotSnapped) {
  MoveFixture f;
  GameEntity* card = f.Card(glm::vec3(0.0F), glm::vec3(10.0F, 0.0F, 0.0F));
  for (int frame = 1; frame <= 3; ++frame) {
    f.system.Execute();
    ASSERT_TRUE(card->hasTargetTransform()) << "frame " << frame;
  }
  f.system.Execute();
  EXPECT_FALSE(card->hasTargetTransform());
  // Arriving means the target is dropped once the card is near enough, so it rests a little short
  // of 10.
  EXPECT_LT(card->position()->Value.x, 10.0F);
  EXPECT_NEAR(glm::length(card->rotation()->Value), 1.0F, 1e-5F);
}

TEST(CardMoveSystem, CardAlreadyAtItsTargetArrivesInTheFirstFrame) {
  MoveFixture f;
  GameEntity* card = f.Card(glm::vec3(1.0F, 2.0F, 3.0F), glm::vec3(1.0F, 2.0F, 3.0F));
  f.system.Execute();
  EXPECT_FALSE(card->hasTargetTransform());
}

TEST(CardMoveSystem, FrameOfNoTimeMovesNothing) {
  MoveFixture f;
  f.time->delta = 0.0F;
  GameEntity* card = f.Card(glm::vec3(0.0F), glm::vec3(10.0F, 0.0F, 0.0F));
  f.system.Execute();
  EXPECT_EQ(card->position()->Value, glm::vec3(0.0F));
  EXPECT_TRUE(card->hasTargetTransform());
}

TEST(ScoreCalculateSystem, AddsEveryCommandOfTheFrameAndConsumesIt) {
  Contexts& contexts = Contexts::sharedInstance();
  Ecs::ScoreCalculateSystem system(NotOwned(contexts.action()), NotOwned(contexts.game()));
  contexts.game().ReplaceScore(5);
  contexts.action().CreateEntity()->AddCalculateScore(15);
  contexts.action().CreateEntity()->AddCalculateScore(15);
  system.Execute();
  // Both commands count in one run: 5 + 15 + 15 = 35.
  EXPECT_EQ(contexts.game().score()->Value, 35);
  for (ActionEntity* command : contexts.action().entities()) EXPECT_TRUE(command->isDestroyed());
  // There is no fixture here to do it.
  contexts.Reset();
}

}  // namespace
