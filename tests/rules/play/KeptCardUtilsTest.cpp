/*
 * Calls the card helpers directly on a bare Contexts, with no game systems running. Each test
 * makes its own root, adds just the components it needs, and checks the resulting list, flags or
 * positions, so no state passes between tests.
 */
#include <vector>

#include <gtest/gtest.h>

#include "model/Contexts.h"
#include "rules/utils/EcsCardUtils.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using Ecs::Utils::EcsCardUtils;

GameEntity* Card(Contexts& root, int order) {
  GameEntity* card = root.game().CreateEntity();
  card->AddOrderIndex(order);
  return card;
}

TEST(EcsCardUtils, RecurseFindMovesTheRunAboveTheCurrentCardToTheEndInOrder) {
  Contexts root;
  GameEntity* zero = Card(root, 0);
  GameEntity* two = Card(root, 2);
  GameEntity* five = Card(root, 5);
  GameEntity* one = Card(root, 1);
  // Orders 1 and 2 follow order 0 without a gap, so those two end up at the back, lowest first.
  // Order 5 lies past the gap at 3 and stays ahead of them.
  std::vector<GameEntity*> cards{zero, two, five, one};
  EcsCardUtils::RecurseFindFromMinToMaxIndex(cards, zero);
  EXPECT_EQ(cards, (std::vector<GameEntity*>{zero, five, one, two}));
}

TEST(EcsCardUtils, EnableLastCardInStackTurnsUpTheCardBeforeThePlayedOne) {
  Contexts root;
  const CardKey below(ECardSuit::Clubs, ECardRank::Nine);
  const CardKey played(ECardSuit::Hearts, ECardRank::Eight);
  // Only the lower card gets an entity; the played one is known by its key alone.
  GameEntity* belowCard = root.game().CreateEntity();
  belowCard->AddCardKey(below);
  EcsCardUtils::EnableLastCardInStack({played}, played, root.game());
  EcsCardUtils::EnableLastCardInStack({played, below}, played, root.game());
  EXPECT_FALSE(belowCard->isFrontUp()) << "a list of one, or the played card first, changes nothing";
  EcsCardUtils::EnableLastCardInStack({below, played}, played, root.game());
  EXPECT_TRUE(belowCard->isFrontUp());
  EXPECT_TRUE(belowCard->isAvailable());
}

TEST(EcsCardUtils, ReplaceEntityPositionMovesAlongZAndACardRestsThere) {
  Contexts root;
  GameEntity* card = root.game().CreateEntity();
  card->AddPosition(glm::vec3(1.0F, 2.0F, 3.0F));
  EcsCardUtils::ReplaceEntityPosition(*card, false, 0.5F, true);
  // False subtracts the distance from z, 3.0 - 0.5 = 2.5, and true adds it, 0 + 2 = 2. These
  // values are exact in binary, so plain equality works.
  EXPECT_EQ(card->position()->Value, glm::vec3(1.0F, 2.0F, 2.5F));
  EXPECT_EQ(card->startPosition()->Value.Position, glm::vec3(1.0F, 2.0F, 2.5F));
  EXPECT_EQ(EcsCardUtils::ReplacePosition(glm::vec3(0.0F), true, 2.0F), glm::vec3(0.0F, 0.0F, 2.0F));
}

TEST(EcsCardUtils, NoDraggedCardWithoutThePlayerOfTheTrickGame) {
  Contexts root;
  GameEntity* card = root.game().CreateEntity();
  card->isDragged(true);
  EXPECT_EQ(EcsCardUtils::GetDraggedCard(root.game()), nullptr);
}

}  // namespace
