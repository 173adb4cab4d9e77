/*
 * Plays the deck after a finished deal: drawing to the upper deck, turning it back over, the fan
 * of open cards and the move count. A tap is an action entity flagged isPlayDeck, which the rules
 * consume when a frame runs, so what is created between two frames is handled as one batch.
 * Helpers read the result back from the card flags, with order index 0 marking the newest upper
 * deck card.
 */
#include <vector>

#include <gtest/gtest.h>

#include "rules/cards/CardKey.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using Core::Cards::CardKey;
using RulesSupport::RulesHarness;

// A failed ASSERT here leaves this helper alone; the calling test would go on with an unfinished
// deal.
void Dealt(RulesHarness& h) {
  h.Start();
  ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone(); }, 60));
  // Let the last dealt cards arrive.
  h.Frames(10);
}

void Tap(RulesHarness& h) {
  h.action().CreateEntity()->isPlayDeck(true);
  h.Frames(1);
}

std::vector<GameEntity*> UpperDeck(RulesHarness& h) {
  std::vector<GameEntity*> cards;
  for (GameEntity* card : h.Cards()) {
    if (card->isInUpperDeck()) cards.push_back(card);
  }
  return cards;
}

// Null when the upper deck is empty, so callers check before they use the result.
GameEntity* Newest(RulesHarness& h) {
  for (GameEntity* card : UpperDeck(h)) {
    if (card->orderIndex()->Value == 0) return card;
  }
  return nullptr;
}

int InDeck(RulesHarness& h) {
  int count = 0;
  for (GameEntity* card : h.Cards()) count += card->isInDeck() ? 1 : 0;
  return count;
}

TEST(DeckDraw, EveryPassDrawsInTheOrderOfThePassBefore) {
  RulesHarness h;
  Dealt(h);
  const int deckSize = InDeck(h);
  // 52 cards less the 28 dealt to the stacks, 1 + 2 + ... + 7.
  ASSERT_EQ(deckSize, 24);
  std::vector<std::vector<CardKey>> passes(3);
  // One pass is 24 drawing taps and one more that returns the cards to the deck. Draws cost a move
  // each, the return costs none.
  for (auto& pass : passes) {
    for (int i = 0; i < deckSize; ++i) {
      const int moves = h.game().moves()->Value;
      Tap(h);
      ASSERT_NE(Newest(h), nullptr);
      pass.push_back(Newest(h)->cardKey()->Value);
      EXPECT_EQ(h.game().moves()->Value, moves + 1);
    }
    EXPECT_EQ(InDeck(h), 0);
    const int moves = h.game().moves()->Value;
    Tap(h);  // the recycle
    EXPECT_EQ(h.game().moves()->Value, moves);
    EXPECT_EQ(InDeck(h), deckSize);
    for (GameEntity* card : h.Cards()) {
      if (!card->isInDeck()) continue;
      EXPECT_FALSE(card->isFrontUp());
      EXPECT_FALSE(card->isAvailable());
      // Returned cards are closed and placed on the deck again, so nothing of the fan is left for
      // the next pass.
      EXPECT_EQ(card->startPosition()->Value.Position, h.game().deckEntity()->position()->Value);
    }
  }
  EXPECT_EQ(passes[1], passes[0]);
  EXPECT_EQ(passes[2], passes[0]);
}

TEST(DeckDraw, UpperDeckFansTheThreeNewestAndOnlyTheNewestIsAvailable) {
  RulesHarness h;
  Dealt(h);
  for (int i = 0; i < 6; ++i) Tap(h);
  const auto& points = *h.game().upperDeck()->points;
  // Indexed by order, newest first: the newest card lies at point 3, the next two at 2 and 1, and
  // older ones share point 0.
  const int slotOfOrder[] = {3, 2, 1, 0, 0, 0};
  ASSERT_EQ(UpperDeck(h).size(), 6U);
  for (GameEntity* card : UpperDeck(h)) {
    const int order = card->orderIndex()->Value;
    SCOPED_TRACE(order);
    ASSERT_GE(order, 0);
    ASSERT_LT(order, 6);
    EXPECT_EQ(card->startPosition()->Value.Position, points[static_cast<std::size_t>(slotOfOrder[order])].Position);
    EXPECT_EQ(card->isAvailable(), order == 0);
    EXPECT_TRUE(card->isFrontUp());
  }
}

TEST(DeckDraw, BatchOfTwoTapsDrawsTwoAndAsksForOneSnapshot) {
  RulesHarness h;
  Dealt(h);
  const int moves = h.game().moves()->Value;
  const auto before = h.saver->cardHistory.size();
  // Both taps exist before a frame runs. Each draws a card and counts a move, but the saved
  // history grows by one entry for the pair.
  h.action().CreateEntity()->isPlayDeck(true);
  h.action().CreateEntity()->isPlayDeck(true);
  h.Frames(4);
  EXPECT_EQ(UpperDeck(h).size(), 2U);
  EXPECT_EQ(h.game().moves()->Value, moves + 2);
  EXPECT_EQ(h.saver->cardHistory.size(), before + 1);
}

TEST(DeckDraw, TapOnAnEmptyDeckAndEmptyUpperDeckStillCountsAMove) {
  RulesHarness h;
  Dealt(h);
  // Moves the rest of the deck to the foundations by flag, so the tap finds neither a card to draw
  // nor one to return. Unlike a return, it still costs a move.
  for (GameEntity* card : h.Cards()) {
    if (card->isInDeck()) {
      card->isInDeck(false);
      card->isInFoundation(true);
    }
  }
  const int moves = h.game().moves()->Value;
  Tap(h);
  EXPECT_EQ(h.game().moves()->Value, moves + 1);
  EXPECT_TRUE(UpperDeck(h).empty());
}

TEST(DeckDraw, PlayingTheNewestClosesUpTheFanInTheNextFrame) {
  RulesHarness h;
  Dealt(h);
  for (int i = 0; i < 3; ++i) Tap(h);
  GameEntity* newest = Newest(h);
  GameEntity* second = nullptr;
  for (GameEntity* card : UpperDeck(h)) {
    if (card->orderIndex()->Value == 1) second = card;
  }
  ASSERT_NE(second, nullptr);
  // Dropping the flag takes the card out of the fan, and the request entity makes the rules
  // renumber the rest. The second card then becomes order 0 and moves from point 2 to point 3.
  newest->isInUpperDeck(false);
  h.action().CreateEntity()->isRecalculateOrder(true);
  h.Frames(1);
  EXPECT_EQ(second->orderIndex()->Value, 0);
  EXPECT_TRUE(second->isAvailable());
  EXPECT_EQ(second->startPosition()->Value.Position, (*h.game().upperDeck()->points)[3].Position);
}

}  // namespace
