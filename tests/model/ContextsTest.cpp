/*
 * Checks the root object that groups the four contexts, the entity indices it sets up, and the
 * matchers used to select entities. Apart from the shared instance test, each test that needs a
 * root builds its own, so entities and index entries do not carry over. Lookups go through free
 * functions that take the game context: unique keys give one entity or null, and shared keys give
 * a live set.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ecs/EcsError.h"
#include "model/Contexts.h"
#include "model/ContextsExtensions.h"
#include "model/generated/GameMatcher.h"

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using Utils::Uid;

TEST(Contexts, SharedInstanceIsMadeOnceWithFourNamedContexts) {
  Contexts& root = Contexts::sharedInstance();
  EXPECT_EQ(&Contexts::sharedInstance(), &root);
  struct Case {
    const char* name;
    int total;
  };
  const Case cases[] = {{"Action", 30}, {"Game", 98}, {"Input", 4}, {"Signal", 4}};
  const auto all = root.allContexts();
  // The cases are matched to the contexts by position, so their order is part of the check.
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(all[i]->ToString(), cases[i].name);
    EXPECT_EQ(all[i]->totalComponents(), cases[i].total);
  }
  EXPECT_EQ(all[1], &root.game());
}

TEST(Contexts, ResetGoesActionGameInputSignal) {
  Contexts root;
  std::vector<std::string> order;
  // A generic lambda, because each context has its own entity type. The entity is created so that
  // a reset has something to destroy and thereby fires the event.
  const auto record = [&order](auto& context) {
    context.CreateEntity();
    context.OnEntityDestroyed.Subscribe([&order](auto& from, auto*) { order.push_back(from.ToString()); });
  };
  // Registered in the reverse of the expected order, so the result cannot simply mirror the order
  // of these calls.
  record(root.signal());
  record(root.input());
  record(root.game());
  record(root.action());
  root.Reset();
  EXPECT_EQ(order, (std::vector<std::string>{"Action", "Game", "Input", "Signal"}));
}

TEST(Contexts, IndicesSurviveReset) {
  Contexts root;
  root.game().CreateEntity()->AddCardKey(CardKey(ECardSuit::Hearts, ECardRank::A));
  root.Reset();
  GameEntity* card = root.game().CreateEntity();
  // The same key is used as before the reset, so the index must both have dropped the old card and
  // still be following the context.
  card->AddCardKey(CardKey(ECardSuit::Hearts, ECardRank::A));
  EXPECT_EQ(ContextsExtensions::GetEntityWithCardKey(root.game(), CardKey(ECardSuit::Hearts, ECardRank::A)), card);
}

TEST(Contexts, UnseenKeysGiveNullOrAKeptEmptySet) {
  Contexts root;
  EXPECT_EQ(ContextsExtensions::GetEntityWithUid(root.game(), Uid(5)), nullptr);
  EXPECT_EQ(ContextsExtensions::GetEntityWithRoundNumber(root.game(), 1), nullptr);
  auto& owned = ContextsExtensions::GetEntitiesWithOwner(root.game(), Uid(5));
  EXPECT_TRUE(owned.Empty());
  // The same address shows that the first lookup stored the empty set instead of returning a
  // temporary one.
  EXPECT_EQ(&ContextsExtensions::GetEntitiesWithOwner(root.game(), Uid(5)), &owned);
}

TEST(Contexts, OwnerKeyMovesOnReplaceAndLeavesOnDestroy) {
  Contexts root;
  GameContext& game = root.game();
  GameEntity* card = game.CreateEntity();
  card->AddOwner(Uid(1));
  auto& pileA = ContextsExtensions::GetEntitiesWithOwner(game, Uid(1));
  // Fetched before any card has owner 2; the reference must fill up later without a second lookup.
  auto& pileB = ContextsExtensions::GetEntitiesWithOwner(game, Uid(2));
  EXPECT_TRUE(pileA.Contains(card));
  card->ReplaceOwner(Uid(2));
  EXPECT_FALSE(pileA.Contains(card));
  EXPECT_TRUE(pileB.Contains(card)) << "the live set, not a copy, follows the change";
  card->Destroy();
  EXPECT_TRUE(pileB.Empty());
}

// The uid index is unique: adding a taken key throws, and the entry of the first entity is left
// untouched.
TEST(Contexts, DuplicateUidIsRefusedAndTheFirstStaysFound) {
  Contexts root;
  GameContext& game = root.game();
  GameEntity* first = game.CreateEntity();
  first->AddUid(Uid(7));
  GameEntity* second = game.CreateEntity();
  try {
    second->AddUid(Uid(7));
    // Reached only if the second AddUid returns normally.
    FAIL() << "a second entity with uid 7 was indexed";
  } catch (const Engine::Ecs::EcsError& error) {
    EXPECT_EQ(error.message(), "Entity for key 'Uid #7' already exists!");
    EXPECT_EQ(error.hint(), "Only one entity for a primary key is allowed.");
  }
  EXPECT_EQ(ContextsExtensions::GetEntityWithUid(game, Uid(7)), first);
}

// Unlike a uid, this id may belong to several entities, so the lookup yields a set and the second
// use of 40 does not throw.
TEST(Contexts, EntitiesSharingAnEngineInstanceIdAreBothFound) {
  Contexts root;
  GameEntity* a = root.game().CreateEntity();
  GameEntity* b = root.game().CreateEntity();
  a->ReplaceEngineInstanceId(40);
  b->ReplaceEngineInstanceId(40);
  const auto& viewed = ContextsExtensions::GetEntitiesWithEngineInstanceId(root.game(), 40);
  EXPECT_EQ(viewed.Count(), 2U);
  EXPECT_TRUE(viewed.Contains(a) && viewed.Contains(b));
}

TEST(Contexts, LookupOnAContextWithoutIndicesFails) {
  // Made directly rather than through Contexts, which is what adds the indices; the lookup then
  // throws instead of returning null.
  GameContext bare;
  EXPECT_THROW((void)ContextsExtensions::GetEntityWithUid(bare, Uid(1)), Engine::Ecs::EcsError);
}

TEST(GameMatcher, KindMatcherIsBuiltOnceAndNamesItsKind) {
  // Comparing addresses shows that both calls return one stored matcher.
  EXPECT_EQ(&GameMatcher::CardKey(), &GameMatcher::CardKey());
  EXPECT_EQ(GameMatcher::CardKey().ToString(), "AllOf(CardKey)");
  const Engine::Ecs::Matcher cards = GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::Owner()});
  // Combining matchers merges their indices into one list, here 11 for CardKey and 49 for Owner.
  EXPECT_EQ(cards.allOfIndices(), (std::vector<int>{GameComponentsLookup::CardKey, GameComponentsLookup::Owner}));
}
