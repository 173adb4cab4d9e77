#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using RulesSupport::RulesHarness;

void Lay(RulesHarness& h, GameEntity* card, GameEntity* pile, int order, bool stack) {
  card->ReplaceOwner(pile->uid()->Value);
  card->ReplaceOrderIndex(order);
  card->isInDeck(false);
  card->isInUpperDeck(false);
  card->isInStack(stack);
  card->isInFoundation(!stack);
  card->isAvailable(true);
  card->isFrontUp(true);
  pile->ReplaceLastCard(card->cardKey()->Value);
  (void)h;
}

// Every card face up in the first four stacks, one suit each, the king at the bottom: each stack
// top goes up in turn. The first `collected` ranks of every suit already lie on the foundations.
void ClearTable(RulesHarness& h, int collected) {
  for (GameEntity* pile : h.Stacks()) {
    if (pile->hasLastCard()) pile->RemoveLastCard();
  }
  const auto stacks = h.Stacks();
  const auto foundations = h.Foundations();
  for (int s = 0; s < 4; ++s) {
    for (int r = 0; r < 13; ++r) {
      const auto rank = static_cast<ECardRank>(r == 0 ? 14 : r + 1);  // A, 2 .. K
      GameEntity* card = h.Card(CardKey{static_cast<ECardSuit>(s), rank});
      if (r < collected) {
        Lay(h, card, foundations[static_cast<std::size_t>(s)], r, false);
      } else {
        Lay(h, card, stacks[static_cast<std::size_t>(s)], 12 - r, true);
      }
    }
  }
}

int Signal(RulesHarness& h) { return h.signalCount("SignalOpenAutoCollectButton true"); }

TEST(EndGame, OfferComesOnceEveryStackCardIsOpenAndAutoCollectWinsWithAFreshRecord) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  ClearTable(h, 0);
  h.Frames(1);
  GameEntity* ace = h.Card(CardKey{ECardSuit::Clubs, ECardRank::A});
  ace->isPlaying(true);
  h.action().CreateEntity()->AddCardPlay(ace, true);
  h.Frames(1);
  EXPECT_EQ(Signal(h), 1);
  EXPECT_EQ(h.game().gameStage()->Value, EGameStage::AutoCollecting);
  // No record stored yet: the win makes one.
  h.saver->movesAndTime = nullptr;
  h.saver->savedTable = std::make_shared<Shell::CardSaveState>();
  h.firebase->currentLevel = 4;
  h.action().CreateEntity()->isAutoCollect(true);
  ASSERT_TRUE(h.FramesUntil([&] { return h.game().gameStage()->Value == EGameStage::Score; }, 52 * 7 + 20));
  for (GameEntity* card : h.Cards()) EXPECT_TRUE(card->isInFoundation());
  EXPECT_EQ(h.game().moves()->Value, 52);
  EXPECT_EQ(h.log->Count("SaveWinLoose 1 0"), 1);
  EXPECT_EQ(h.log->Count("level_finish 4"), 1);
  EXPECT_EQ(h.log->Count("steps_last_complete 52"), 1);
  ASSERT_FALSE(h.saver->savedTimeMoves.empty());
  const Shell::MovesAndTime& record = *h.saver->savedTimeMoves.back();
  EXPECT_EQ(record.Moves, 52);
  EXPECT_EQ(record.BestMoves, 52);
  ASSERT_TRUE(record.BestTimer);
  EXPECT_EQ(record.BestTimer->ToInt(), record.Timer->ToInt());
  // The won table is gone, so the next start deals anew.
  EXPECT_FALSE(h.saver->savedTable);
  EXPECT_EQ(std::count(h.windows().begin(), h.windows().end(), "Ui::Windows::ScoreWindow"), 1);
  // The collection ends with the game.
  const int moves = h.game().moves()->Value;
  h.Frames(30);
  EXPECT_EQ(h.game().moves()->Value, moves);
}

TEST(EndGame, WinFinishedByADropFirstOffersThenRecordsWithTheStoredBests) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  ClearTable(h, 12);
  h.Frames(1);
  auto stored = std::make_shared<Shell::MovesAndTime>();
  stored->BestTimer = std::make_shared<::Utils::Timer>(0, 1);
  stored->BestMoves = 300;
  h.saver->movesAndTime = stored;
  h.game().ReplaceMoves(95);
  // The last king dropped on its foundation: three are already on theirs.
  for (int s = 0; s < 3; ++s) {
    GameEntity* king = h.Card(CardKey{static_cast<ECardSuit>(s), ECardRank::K});
    Lay(h, king, h.Foundations()[static_cast<std::size_t>(s)], 12, false);
  }
  for (GameEntity* stack : h.Stacks()) {
    if (stack->hasLastCard() && stack != h.Stacks()[3]) stack->RemoveLastCard();
  }
  GameEntity* king = h.Card(CardKey{ECardSuit::Spades, ECardRank::K});
  king->isPlaying(true);
  h.action().CreateEntity()->AddCardPlay(h.Foundations()[3], true);
  h.Frames(1);
  EXPECT_EQ(Signal(h), 1);
  EXPECT_EQ(h.game().gameStage()->Value, EGameStage::Score);
  const Shell::MovesAndTime& record = *h.saver->savedTimeMoves.back();
  EXPECT_EQ(record.Moves, 96);
  EXPECT_EQ(record.BestMoves, 96);
  // The stored best time is better than this game's.
  EXPECT_EQ(record.BestTimer->ToInt(), 1);
  EXPECT_EQ(std::count(h.windows().begin(), h.windows().end(), "Ui::Windows::ScoreWindow"), 1);
}

// A kill between the win's writes must never bring the won table back to be won and counted
// again: the table goes first, the records after it, and then everything onto the device.
TEST(EndGame, TheWonTableIsForgottenBeforeTheWinIsCountedAndTheRecordsAreFlushed) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  ClearTable(h, 13);
  h.Frames(1);
  h.saver->savedTable = std::make_shared<Shell::CardSaveState>();
  h.log->calls.clear();
  GameEntity* king = h.Card(CardKey{ECardSuit::Spades, ECardRank::K});
  h.game().ReplaceGameStage(EGameStage::Trick);
  king->ReplaceTargetTransform(king->startPosition()->Value);
  h.Frames(1);
  ASSERT_EQ(h.game().gameStage()->Value, EGameStage::Score);
  std::vector<std::string> writes;
  for (const std::string& call : h.log->calls) {
    if (call == "RemoveCardInfo" || call == "SaveWinLoose 1 0" || call == "SaveTimeMove" || call == "Flush") {
      writes.push_back(call);
    }
  }
  EXPECT_EQ(writes, (std::vector<std::string>{"RemoveCardInfo", "SaveWinLoose 1 0", "SaveTimeMove", "Flush"}));
}

TEST(EndGame, StartingAutoCollectAgainStopsTheRunningOne) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  ClearTable(h, 0);
  h.game().ReplaceGameStage(EGameStage::AutoCollecting);
  h.action().CreateEntity()->isAutoCollect(true);
  h.Frames(3);
  h.action().CreateEntity()->isAutoCollect(true);
  const int moves = h.game().moves()->Value;
  h.Frames(7 * 4 + 2);
  // One card every seven frames, not two.
  EXPECT_EQ(h.game().moves()->Value, moves + 4);
}

}  // namespace
