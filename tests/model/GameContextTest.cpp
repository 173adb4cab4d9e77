/*
 * Exercises the context's accessors for components that one entity at a time is meant to hold.
 * Setting or replacing an absent one creates its entity, and removing it destroys that entity with
 * everything else on it. Each test starts from a fresh GameContext and judges the result by entity
 * count, pointers and values. Refused calls throw EcsError, which a helper turns into text so that
 * messages can be compared.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ecs/EcsError.h"
#include "model/generated/GameContext.h"
#include "model/generated/GameMatcher.h"

namespace {

// A call that finishes gives "no error", so a missing exception shows as a text mismatch.
// Exceptions other than EcsError are not caught here and fail the test.
std::string ErrorText(const std::function<void()>& call) {
  try {
    call();
  } catch (const Engine::Ecs::EcsError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace

TEST(GameContext, EmptyContextHasNoUniqueEntity) {
  GameContext context;
  EXPECT_FALSE(context.hasMoves());
  // Asking for the entity of an absent unique gives null, whereas reading its component throws, as
  // the gameRound test below shows.
  EXPECT_EQ(context.movesEntity(), nullptr);
  EXPECT_FALSE(context.isCamera());
}

TEST(GameContext, ReplaceSetsOnceThenReplacesOnTheSameEntity) {
  GameContext context;
  context.ReplaceMoves(3);
  GameEntity* entity = context.movesEntity();
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->componentCount(), 1);
  EXPECT_EQ(context.moves()->Value, 3);
  context.ReplaceMoves(4);
  // The same pointer and a count of 1 show that the second replace reused the entity instead of
  // making another.
  EXPECT_EQ(context.movesEntity(), entity);
  EXPECT_EQ(context.count(), 1U);
  EXPECT_EQ(context.moves()->Value, 4);
}

TEST(GameContext, SetOfAPresentUniqueFailsWithItsText) {
  struct Case {
    const char* kind;
    std::function<void(GameContext&)> set;
    const char* text;
  };
  // UpperDeck is set with a null list and still counts as present: what matters is that the
  // component exists, not what it holds.
  const Case cases[] = {
      {"Score", [](GameContext& c) { c.SetScore(0); },
       "Could not set Score!\nGame already has an entity with Ecs.Game.Components.Score.ScoreComponent!\n"
       "You should check if the context already has a scoreEntity before setting it or use context.ReplaceScore()."},
      {"UpperDeck", [](GameContext& c) { c.SetUpperDeck(nullptr); },
       "Could not set UpperDeck!\nGame already has an entity with Ecs.Game.Components.Table.UpperDeckComponent!\n"
       "You should check if the context already has a upperDeckEntity before setting it or use "
       "context.ReplaceUpperDeck()."},
      {"GameRound", [](GameContext& c) { c.SetGameRound(1); },
       "Could not set GameRound!\nGame already has an entity with Ecs.Game.Components.GameRoundComponent!\n"
       "You should check if the context already has a gameRoundEntity before setting it or use "
       "context.ReplaceGameRound()."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    GameContext context;
    // The first run fills the empty context and has to succeed; the second, on the same context,
    // is the one refused.
    c.set(context);
    EXPECT_EQ(ErrorText([&] { c.set(context); }), c.text);
    EXPECT_EQ(context.count(), 1U) << "nothing is created by the refused set";
  }
}

TEST(GameContext, RemoveDestroysTheWholeUniqueEntity) {
  GameContext context;
  GameEntity* score = context.SetScore(0);
  score->AddMoves(0);
  score->AddTimer(Utils::Timer::Zero());
  // Called on the context, not on the entity. The score entity also carries Moves and Timer, so
  // destroying it for Moves takes Score and Timer along, and the count falls from 1 to 0.
  context.RemoveMoves();
  EXPECT_FALSE(context.hasScore());
  EXPECT_FALSE(context.hasTimer());
  EXPECT_EQ(context.count(), 0U);
}

TEST(GameContext, ReadOrRemoveOfAnAbsentUniqueFailsWithTheFrameworkError) {
  GameContext context;
  EXPECT_EQ(ErrorText([&] { (void)context.gameRound(); }),
            "Could not get GameRound!\nGame has no entity with Ecs.Game.Components.GameRoundComponent!\n"
            "You should check context.hasGameRound before using context.gameRoundEntity.");
  EXPECT_THROW(context.RemoveTrickCurrentCardSuit(), Engine::Ecs::EcsError);
}

TEST(GameContext, UniqueFlagMakesAndDestroysItsEntity) {
  GameContext context;
  context.isCamera(true);
  context.isCamera(true);
  EXPECT_EQ(context.count(), 1U);
  ASSERT_NE(context.cameraEntity(), nullptr);
  EXPECT_TRUE(context.cameraEntity()->isCamera());
  context.isCamera(false);
  EXPECT_EQ(context.count(), 0U);
  // Clearing a flag that no entity holds does nothing and does not throw.
  context.isCamera(false);
  EXPECT_FALSE(context.isCamera());
}

TEST(GameContext, TwoEntitiesWithAUniqueKindFailEveryAccessor) {
  GameContext context;
  // Setting the flag on an entity does not check whether another one has it, so two holders can
  // arise. The fault shows later, when a context accessor needs a single entity.
  context.CreateEntity()->isDeck(true);
  context.CreateEntity()->isDeck(true);
  // With position 0, rfind can match only at the very start, so this tests the prefix and leaves
  // the rest of the message open.
  EXPECT_EQ(ErrorText([&] { (void)context.deckEntity(); }).rfind("Cannot get the single entity from ", 0), 0U);
  EXPECT_THROW((void)context.isDeck(), Engine::Ecs::EcsError);
}

TEST(GameContext, InPlaceChangeOfAUniqueShowsWithoutEvents) {
  GameContext context;
  context.SetGameRound(1);
  int events = 0;
  context.GetGroup(GameMatcher::GameRound()).OnEntityUpdated.Subscribe(
      [&](auto&, GameEntity*, int, Engine::Ecs::IComponent*, Engine::Ecs::IComponent*) { ++events; });
  // Writes straight into the component, so the group hears nothing. Code that depends on update
  // events has to go through a replace instead.
  context.gameRound()->Value += 1;
  EXPECT_EQ(context.gameRound()->Value, 2);
  EXPECT_EQ(events, 0);
}
