/*
 * Checks that a shuffle takes the hidden stack cards back to the deck, deals as many out again and
 * closes its window once. Each shuffle starts from an action entity flagged isShuffle, and the
 * tests step frames until one more "Back" appears in the window list. The state before and after
 * is then compared through the cards' flags, owners and order numbers.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/ContextsExtensions.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/GameExtensions.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;

int Backs(RulesHarness& h) { return static_cast<int>(std::count(h.windows().begin(), h.windows().end(), "Back")); }

// Face-down cards per stack, by the stack's creation index.
std::map<int, int> Hidden(RulesHarness& h) {
  std::map<int, int> hidden;
  for (GameEntity* stack : h.Stacks()) {
    int n = 0;
    for (GameEntity* card : ContextsExtensions::GetEntitiesWithOwner(h.game(), stack->uid()->Value)) {
      n += card->isFrontUp() ? 0 : 1;
    }
    // A stack that hides nothing still gets an entry of 0, so two maps are equal only if each
    // stack kept its own count.
    hidden[stack->creationIndex()] = n;
  }
  return hidden;
}

void DealAndSettle(RulesHarness& h) {
  h.Start();
  // The deal counts as over only once the log also holds its AddToOrder entry. The 30 frames that
  // follow let the cards come to rest.
  ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone() && h.log->Count("AddToOrder") == 1; }, 120));
  h.Frames(30);
}

TEST(ShuffleSystem, StacksKeepTheirHiddenCountsAndTheWindowClosesOnceAtTheEnd) {
  RulesHarness h;
  DealAndSettle(h);
  const std::map<int, int> hiddenBefore = Hidden(h);
  const int backsBefore = Backs(h);
  h.action().CreateEntity()->isShuffle(true);
  ASSERT_TRUE(h.FramesUntil([&] { return Backs(h) > backsBefore; }, 400));
  EXPECT_EQ(h.log->Count("button_shuffle"), 1);
  EXPECT_EQ(Hidden(h), hiddenBefore);
  EXPECT_TRUE(h.saver->cardHistory.empty());
  for (GameEntity* stack : h.Stacks()) {
    std::vector<int> orders;
    for (GameEntity* card : ContextsExtensions::GetEntitiesWithOwner(h.game(), stack->uid()->Value)) {
      if (!card->isFrontUp()) orders.push_back(card->orderIndex()->Value);
      EXPECT_TRUE(card->isInStack());
    }
    // Owned cards come in no promised order, so the numbers are sorted first. Three hidden cards
    // must then give 0, 1, 2; a gap or a duplicate fails.
    std::sort(orders.begin(), orders.end());
    for (std::size_t i = 0; i < orders.size(); ++i) EXPECT_EQ(orders[i], static_cast<int>(i));
  }
  int inDeck = 0;
  for (GameEntity* card : h.Cards()) inDeck += card->isInDeck() ? 1 : 0;
  // Each of the 52 cards must be in the deck or in a stack, so none is lost or left between the
  // two.
  EXPECT_EQ(inDeck + h.CardsInStacks(), 52);
  h.Frames(120);
  EXPECT_EQ(Backs(h), backsBefore + 1);
}

TEST(ShuffleSystem, UpperDeckCardsGoBackToTheDeckFaceDown) {
  RulesHarness h;
  DealAndSettle(h);
  GameEntity* drawn = nullptr;
  for (GameEntity* card : h.Cards()) {
    // Keeps the last deck card met, though any would do. Its flags are then set by hand to those
    // of a drawn card, without playing the deck.
    if (card->isInDeck()) drawn = card;
  }
  ASSERT_NE(drawn, nullptr);
  drawn->isInDeck(false);
  drawn->isInUpperDeck(true);
  drawn->isFrontUp(true);
  drawn->isAvailable(true);
  const int backsBefore = Backs(h);
  h.action().CreateEntity()->isShuffle(true);
  ASSERT_TRUE(h.FramesUntil([&] { return Backs(h) > backsBefore; }, 400));
  EXPECT_FALSE(drawn->isInUpperDeck());
  EXPECT_FALSE(drawn->isFrontUp() && !drawn->isInStack());
  // The redeal may hand the card to a stack, so both places are right, but in a stack it must lie
  // face down.
  EXPECT_TRUE(drawn->isInDeck() || (drawn->isInStack() && !drawn->isFrontUp()));
}

TEST(ShuffleSystem, AFailingLastStepStillClosesTheWindowExactlyOnce) {
  RulesHarness h;
  DealAndSettle(h);
  // The saver now fails at the end of the shuffle, and the window must close all the same.
  h.saver->failRemoveAllMoves = true;
  const int backsBefore = Backs(h);
  h.action().CreateEntity()->isShuffle(true);
  ASSERT_TRUE(h.FramesUntil([&] { return Backs(h) > backsBefore; }, 400));
  h.Frames(120);
  EXPECT_EQ(Backs(h), backsBefore + 1);
}

// The redeal draws from the whole deck: the card the deck took in last can come back to a stack
// while others are still left. Twenty seeded shuffles all missing it would have odds near 1e-5.
TEST(ShuffleSystem, TheRedealCanDrawTheLastBufferedCard) {
  RulesHarness h;
  DealAndSettle(h);
  // A fixed seed makes the twenty shuffles the same on every run.
  h.engine().random().InitState(12345);
  auto& inDeck = h.game().GetGroup(GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InDeck()})
                                       .NoneOf({GameMatcher::Destroyed()}));
  // Zero means the hidden cards have all left the stacks, and the first count above zero means the
  // redeal has begun. Both waits below rest on this.
  auto hiddenInStacks = [&] {
    int n = 0;
    for (GameEntity* card : h.Cards()) n += card->isInStack() && !card->isFrontUp() ? 1 : 0;
    return n;
  };
  int lastDrawn = 0;
  for (int shuffle = 0; shuffle < 20; ++shuffle) {
    SCOPED_TRACE(shuffle);
    const int backsBefore = Backs(h);
    h.action().CreateEntity()->isShuffle(true);
    // Every hidden card has left for the deck; the redeal has not begun.
    ASSERT_TRUE(h.FramesUntil([&] { return hiddenInStacks() == 0; }, 400));
    // The deck's last card in the frame before the redeal begins, watched for at most a second.
    std::vector<GameEntity*> buffer;
    GameEntity* last = nullptr;
    for (int frame = 0; frame < 30 && hiddenInStacks() == 0; ++frame) {
      inDeck.GetEntities(buffer);
      ASSERT_FALSE(buffer.empty()) << "the deck holds no card while the stacks hide none";
      // Taken anew before each step, so when the loop ends it holds the last card of the frame
      // just before the redeal.
      last = buffer.back();
      h.Frames(1);
    }
    ASSERT_GT(hiddenInStacks(), 0) << "the redeal did not begin within a second of the last trip to the deck";
    ASSERT_NE(last, nullptr);
    // Read in the very frame the redeal begins, so the card counts only if it was dealt among the
    // first, while others were still left.
    lastDrawn += last->isInStack() ? 1 : 0;
    ASSERT_TRUE(h.FramesUntil([&] { return Backs(h) > backsBefore; }, 400));
  }
  EXPECT_GT(lastDrawn, 0);
}

TEST(GameExtensions, ShuffleIsOfferedWhileSomeStackCardLiesFaceUp) {
  RulesHarness h;
  h.Start();
  // Two frames in, the deal is still running and no card in the stacks lies face up.
  h.Frames(2);
  EXPECT_FALSE(Ecs::Utils::GameExtensions::GetShuffleAvailable(h.game()));
  ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone(); }, 120));
  EXPECT_TRUE(Ecs::Utils::GameExtensions::GetShuffleAvailable(h.game()));
}

}  // namespace
