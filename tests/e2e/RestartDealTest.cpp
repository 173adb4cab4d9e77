#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/save/SaveGameService.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;

// Stack by stack from the bottom up: the card keys and which of them lie face up.
std::vector<std::string> Deal(RulesHarness& h) {
  std::vector<std::string> deal;
  for (GameEntity* stack : h.Stacks()) {
    std::string pile;
    for (GameEntity* card : h.StackCards(stack)) {
      const auto& key = card->cardKey()->Value;
      pile += std::to_string(static_cast<int>(key.Suit)) + "/" + std::to_string(static_cast<int>(key.Rank)) +
              (card->isFrontUp() ? "+ " : "- ");
    }
    deal.push_back(pile);
  }
  return deal;
}

TEST(GameE2E, RestartInTheMiddleOfTheDealDealsAFreshTableOnce) {
  // The table an undisturbed start deals.
  std::vector<std::string> fresh;
  {
    RulesHarness h;
    h.Start();
    ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone() && h.CardsResting(); }, 120));
    fresh = Deal(h);
  }
  TestSupport::TempDir data;
  RulesHarness h;
  h.SaveToFiles(data.path());
  h.Start();
  ASSERT_TRUE(h.FramesUntil([&] { return h.CardsInStacks() >= 10; }, 60));
  const int restartFrame = h.frame();
  ASSERT_LT(h.CardsInStacks(), 28);
  h.action().CreateEntity()->isRestartRound(true);
  h.Frames(1);
  EXPECT_EQ(h.CardsInStacks(), 0);
  ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone() && h.CardsResting(); }, 120));
  // One set of 52 cards: 28 in the stacks as dealt afresh, 24 closed in the deck.
  ASSERT_EQ(h.Cards().size(), 52U);
  EXPECT_EQ(Deal(h), fresh);
  int inDeck = 0;
  for (GameEntity* card : h.Cards()) {
    if (card->isInDeck()) {
      ++inDeck;
      EXPECT_FALSE(card->isFrontUp());
    }
  }
  EXPECT_EQ(inDeck, 24);
  EXPECT_EQ(h.frame() - restartFrame, 28);
  EXPECT_EQ(h.game().gameStage()->Value, EGameStage::Trick);
  EXPECT_EQ(h.game().moves()->Value, 0);
  EXPECT_EQ(h.game().score()->Value, 0);
  EXPECT_EQ(h.game().timer()->Value->ToInt(), 0);
  // A restart deals anew without starting another round.
  EXPECT_EQ(h.signalCount("SignalRoundStart"), 1);
  EXPECT_EQ(h.signalCount("SignalGameStart"), 1);
  EXPECT_EQ(h.log->Count("RemoveCardInfo"), 1);
  EXPECT_EQ(h.log->Count("RemoveAllMoves"), 1);
  EXPECT_EQ(h.log->Count("level_start 0"), 2);
  EXPECT_EQ(h.windows(), (std::vector<std::string>{"Ui::Windows::GameHudWindow"}));
  EXPECT_TRUE(h.strayBacks().empty());
  // The undo history, emptied by the restart, takes one snapshot of the new deal once it rests,
  // and no stray move follows.
  EXPECT_EQ(h.log->Count("AddToOrder"), 0);
  ASSERT_TRUE(h.FramesUntil([&] { return h.log->Count("AddToOrder") == 1; }, 60));
  const int snapshotFrame = h.frame();
  EXPECT_EQ(h.saver->cardHistory.size(), 1U);
  h.Frames(60);
  EXPECT_EQ(h.log->Count("AddToOrder"), 1);
  EXPECT_EQ(snapshotFrame - restartFrame, 47);
  EXPECT_EQ(h.game().moves()->Value, 0);
  EXPECT_EQ(h.CardsInStacks(), 28);
  // The files hold the new deal, not the one the restart cut short.
  const auto saved = Shell::SaveGameService(data.path()).GameSaveState();
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->CardData.size(), 52U);
  int faceUp = 0;
  int upperDeck = 0;
  for (const auto& card : saved->CardData) {
    faceUp += card.IsFrontUp ? 1 : 0;
    upperDeck += card.IsInUpperDeck ? 1 : 0;
  }
  EXPECT_EQ(faceUp, 7);
  EXPECT_EQ(upperDeck, 0);
}

}  // namespace
