/*
 * Checks how an entity handles its components: data that is added, replaced and removed, flags,
 * and lists of listeners. Entities come from a GameContext, and their changes show in that
 * context's groups and component pools, where the tests look for them. A replaced or removed
 * instance goes to the pool of its kind and may be handed out again, so a component pointer must
 * not be kept across such calls. Listener components differ in that their list object is carried
 * over from one instance to the next.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ecs/EcsError.h"
#include "model/generated/GameContext.h"
#include "model/generated/GameMatcher.h"

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;

namespace {

// Counts the added and removed events of one group.
struct GroupEvents {
  // The callbacks capture this, so the object must stay at its address once built. It has to exist
  // before the entity changes, because earlier events are not logged.
  GroupEvents(GameContext& context, const Engine::Ecs::Matcher& matcher) {
    auto& group = context.GetGroup(matcher);
    group.OnEntityAdded.Subscribe([this](auto&, GameEntity*, int, Engine::Ecs::IComponent*) { log += "+"; });
    group.OnEntityRemoved.Subscribe([this](auto&, GameEntity*, int, Engine::Ecs::IComponent*) { log += "-"; });
  }
  // One sign for each event in the order of arrival, so comparing the text checks the sequence as
  // well as the number.
  std::string log;
};

// Does nothing when called; the registration tests need just distinct addresses to put in the
// lists.
struct RecordingListener final : IFrontUpListener {
  void OnFrontUp(GameEntity*) override {}
};

}  // namespace

TEST(GameEntity, DataGetterIsNullUntilAdded) {
  GameContext context;
  GameEntity* card = context.CreateEntity();
  // On an entity an absent component reads as null, so callers must test before they dereference.
  EXPECT_EQ(card->cardKey(), nullptr);
  EXPECT_FALSE(card->hasCardKey());
  card->AddCardKey(CardKey(ECardSuit::Hearts, ECardRank::Q));
  ASSERT_TRUE(card->hasCardKey());
  EXPECT_EQ(card->cardKey()->Value, CardKey(ECardSuit::Hearts, ECardRank::Q));
  card->RemoveCardKey();
  EXPECT_FALSE(card->hasCardKey());
}

TEST(GameEntity, AddOfAPresentComponentFailsAndKeepsTheFirstValue) {
  GameContext context;
  GameEntity* card = context.CreateEntity();
  card->AddCardKey(CardKey(ECardSuit::Clubs, ECardRank::A));
  EXPECT_THROW(card->AddCardKey(CardKey(ECardSuit::Spades, ECardRank::Two)), Engine::Ecs::EcsError);
  // The refused add must leave the stored card untouched, hence Clubs and not Spades.
  EXPECT_EQ(card->cardKey()->Value, CardKey(ECardSuit::Clubs, ECardRank::A));
}

TEST(GameEntity, ReplaceAddsWhenAbsentAndRecyclesThePreviousInstance) {
  GameContext context;
  GroupEvents events(context, GameMatcher::Position());
  GameEntity* card = context.CreateEntity();
  card->ReplacePosition(glm::vec3(1.0F, 0.0F, 0.0F));
  EXPECT_EQ(events.log, "+");
  // Kept for its address alone, to recognise the instance in the pool once it has been replaced.
  auto* first = card->position();
  card->ReplacePosition(glm::vec3(2.0F, 0.0F, 0.0F));
  EXPECT_EQ(events.log, "+-+") << "a replace shows as a removal then an addition";
  EXPECT_EQ(card->position()->Value, glm::vec3(2.0F, 0.0F, 0.0F));
  const auto& pool = context.GetComponentPool(GameComponentsLookup::Position);
  // The pool was empty at the second replace, so the new value needed a new instance. The old one
  // was then put back, which leaves exactly one spare.
  ASSERT_EQ(pool.size(), 1U);
  EXPECT_EQ(pool.back(), first);
}

TEST(GameEntity, RecycledInstanceShowsNoOldValue) {
  GameContext context;
  GameEntity* entity = context.CreateEntity();
  auto played = std::make_shared<std::vector<CardKey>>(1, CardKey(ECardSuit::Hearts, ECardRank::K));
  // Every field gets a value that differs from the one in the second add, such as 3 against 0 for
  // the round. A field that add forgot to write would therefore show its old value.
  entity->AddTrickResult(3, CardKey(ECardSuit::Spades, ECardRank::A), Utils::Uid(9), played, 4);
  entity->RemoveTrickResult();
  entity->AddTrickResult(0, CardKey(), Utils::Uid(0), nullptr, 0);
  const auto* result = entity->trickResult();
  EXPECT_EQ(result->RoundNumber, 0);
  EXPECT_EQ(result->WinCard, CardKey());
  EXPECT_EQ(result->WinnerUid, Utils::Uid(0));
  EXPECT_EQ(result->PlayedCards, nullptr);
  EXPECT_EQ(result->Counter, 0);
}

TEST(GameEntity, FlagSetToItsStateChangesNothing) {
  GameContext context;
  GroupEvents events(context, GameMatcher::Available());
  GameEntity* card = context.CreateEntity();
  // Clearing a flag that is not set raises no event, so the log later starts with the single "+"
  // of the real change.
  card->isAvailable(false);
  card->isAvailable(true);
  card->isAvailable(true);
  EXPECT_TRUE(card->isAvailable());
  EXPECT_EQ(events.log, "+");
  card->isAvailable(false);
  EXPECT_FALSE(card->isAvailable());
  EXPECT_EQ(events.log, "+-");
}

TEST(GameEntity, FlagsShareOneInstanceThroughThePool) {
  GameContext context;
  GameEntity* a = context.CreateEntity();
  GameEntity* b = context.CreateEntity();
  a->isAvailable(true);
  b->isAvailable(true);
  a->isAvailable(false);
  b->isAvailable(false);
  const auto& pool = context.GetComponentPool(GameComponentsLookup::Available);
  // Each removal returns an entry to the pool, even though both entries are the same static
  // object. A flag has no data, so sharing one instance between entities mixes nothing up.
  ASSERT_EQ(pool.size(), 2U);
  EXPECT_EQ(pool[0], &GameEntity::availableComponent);
  EXPECT_EQ(pool[1], &GameEntity::availableComponent);
  a->isAvailable(true);
  b->isAvailable(true);
  EXPECT_EQ(a->GetComponent(GameComponentsLookup::Available), b->GetComponent(GameComponentsLookup::Available));
}

TEST(GameEntity, ReferenceFieldsKeepTheGivenObject) {
  GameContext context;
  GameEntity* upperDeck = context.CreateEntity();
  auto points = std::make_shared<Core::Models::TransformList>();
  upperDeck->AddUpperDeck(points);
  // The list grows after it was handed over, so a copy made by the add would still be empty.
  points->emplace_back();
  EXPECT_EQ(upperDeck->upperDeck()->points->size(), 1U) << "the list is stored, not copied";

  GameEntity* score = context.CreateEntity();
  auto timer = Utils::Timer::Zero();
  score->AddTimer(timer);
  // Written through the test's own pointer; the component sees 7 because both point to one timer.
  timer->Seconds = 7;
  EXPECT_EQ(score->timer()->Value->Seconds, 7);

  // The layout is a value, but its lists are shared with whoever took them.
  GameEntity* table = context.CreateEntity();
  Core::Models::TableSettings layout;
  layout.FromDeckPlaces = std::make_shared<Core::Models::TransformList>();
  table->AddTableSettings(layout);
  // Comparing shared pointers compares addresses, so this proves the same list and not merely an
  // equal one.
  EXPECT_EQ(table->tableSettings()->Value.FromDeckPlaces, layout.FromDeckPlaces);
}

TEST(GameEntity, ListenerRegistrationKeepsOneListAcrossReplaces) {
  GameContext context;
  GameEntity* card = context.CreateEntity();
  RecordingListener first;
  RecordingListener second;
  card->AddFrontUpListener(&first);
  ASSERT_TRUE(card->hasFrontUpListener());
  // A copy of the shared pointer keeps the list reachable after the component instance that held
  // it has been replaced.
  const auto list = card->frontUpListener()->value;
  const auto* instance = card->frontUpListener();
  EXPECT_EQ(*list, std::vector<IFrontUpListener*>{&first});

  card->AddFrontUpListener(&second);
  EXPECT_NE(card->frontUpListener(), instance) << "another instance...";
  EXPECT_EQ(card->frontUpListener()->value, list) << "...holding the same list object";
  card->AddFrontUpListener(&first);
  EXPECT_EQ(*list, (std::vector<IFrontUpListener*>{&first, &second, &first})) << "a second registration counts twice";

  // Only the first match is taken out, so {first, second, first} becomes {second, first}. A
  // listener registered twice has to be removed twice.
  card->RemoveFrontUpListener(&first);
  EXPECT_EQ(*list, (std::vector<IFrontUpListener*>{&second, &first})) << "one entry goes, the first";
}

TEST(GameEntity, ListenerUnregistration) {
  GameContext context;
  RecordingListener listener;
  RecordingListener stranger;
  GameEntity* card = context.CreateEntity();

  card->AddFrontUpListener(&listener);
  card->RemoveFrontUpListener(&listener, false);
  ASSERT_TRUE(card->hasFrontUpListener()) << "kept, empty, when asked not to remove it";
  EXPECT_TRUE(card->frontUpListener()->value->empty());

  // Joins the empty list left by the step above, so the list holds one entry again.
  card->AddFrontUpListener(&listener);
  const auto* instance = card->frontUpListener();
  card->RemoveFrontUpListener(&stranger);
  EXPECT_NE(card->frontUpListener(), instance) << "not in the list: the list stays, the component is replaced";
  EXPECT_EQ(card->frontUpListener()->value->size(), 1U);

  // Without the second argument, a removal that empties the list also removes the component,
  // unlike the call with false above.
  card->RemoveFrontUpListener(&listener);
  EXPECT_FALSE(card->hasFrontUpListener()) << "the last listener takes the component with it";

  GameEntity* bare = context.CreateEntity();
  EXPECT_NO_THROW(bare->RemoveFrontUpListener(&listener)) << "no listener component: nothing to do";
  EXPECT_FALSE(bare->hasFrontUpListener());
}

TEST(GameEntity, DestroyedFlagServesTheEntityInterface) {
  GameContext context;
  GameEntity* entity = context.CreateEntity();
  // The flag is set through the interface and read through GameEntity, so both views have to reach
  // the same component.
  IDestroyedEntity& destroyable = *entity;
  destroyable.isDestroyed(true);
  EXPECT_TRUE(entity->isDestroyed());
  EXPECT_TRUE(entity->HasComponent(GameComponentsLookup::Destroyed));
}

TEST(GameEntity, UidComponentTextIsTheUid) {
  Ecs::Game::Components::UidComponent component;
  component.Value = Utils::Uid(7);
  EXPECT_EQ(component.ToString(), "Uid #7");
}
