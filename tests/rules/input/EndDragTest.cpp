#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;

// Holds the card below the top of the stack with the top card on it, and lets go at once: the lead
// card goes back to its own pile.
GameEntity* HoldAndLetGo(RulesHarness& h, GameEntity* stack) {
  const auto cards = h.StackCards(stack);
  GameEntity* lead = cards[cards.size() - 2];
  GameEntity* carried = cards.back();
  lead->isPlaying(true);
  lead->isChildCards(true);
  carried->ReplaceParent(lead->cardKey()->Value);
  carried->isDragged(true);
  Ecs::Utils::EcsCardUtils::ProcessOnDraggedCardAction(*lead, lead->startPosition()->Value, h.action(), false);
  return carried;
}

TEST(EndDragCardSystem, TwoEndsOfADragInOneFrameBothSettleAndAGoneLeadIsQuiet) {
  RulesHarness h;
  h.Start();
  ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone(); }, 60));
  h.Frames(10);
  const auto stacks = h.Stacks();
  GameEntity* first = HoldAndLetGo(h, stacks[5]);
  GameEntity* second = HoldAndLetGo(h, stacks[6]);
  const int order = first->orderIndex()->Value;
  h.action().CreateEntity()->AddEndDragCard(::Utils::Uid(999999));
  h.Frames(3);
  for (GameEntity* carried : {first, second}) {
    EXPECT_FALSE(carried->hasParent());
    EXPECT_FALSE(carried->isDragged());
  }
  EXPECT_EQ(first->orderIndex()->Value, order);
  EXPECT_FALSE(Ecs::Utils::EcsCardUtils::HasChildCards(h.game()));
  for (GameEntity* card : h.Cards()) EXPECT_FALSE(card->isChildCards());
  for (ActionEntity* command : h.action().GetEntities()) EXPECT_FALSE(command->hasEndDragCard());
}

}  // namespace
