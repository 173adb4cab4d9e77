/*
 * Checks which card a hint lights and what puts the light out. A ShowMove entity holding true asks
 * for the hint, and one holding false stands for the player's touch. The tests send these through
 * ShowMove, which also runs the frame that handles them, and then read the light from the cards
 * and the reports from the log.
 */
#include <gtest/gtest.h>

#include "tests/support/rules/RulesHarness.h"
#include "tests/support/rules/TableScript.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using RulesSupport::ClearTable;
using RulesSupport::DealAndSettle;
using RulesSupport::Put;
using RulesSupport::RulesHarness;
using RulesSupport::Stack;


void ShowMove(RulesHarness& h, bool show) {
  h.action().CreateEntity()->ReplaceShowMove(show);
  h.Frames(1);
}

// The value is read only when the component is there, so a card without one counts as unlit.
bool Lit(GameEntity& card) { return card.hasBackLightCard() && card.backLightCard()->Value; }

int LitCount(RulesHarness& h) {
  int n = 0;
  for (GameEntity* card : h.Cards()) n += Lit(*card) ? 1 : 0;
  return n;
}

// A five of hearts on a six of spades gains nothing by going onto a six of clubs.
TEST(ShowMoveTimerSystem, AMoveOntoTheRankTheCardLiesOnIsPassedOver) {
  RulesHarness h;
  DealAndSettle(h);
  ClearTable(h);
  Put(h, Stack(h, 0), CardKey(ECardSuit::Spades, ECardRank::Six), 0, true);
  GameEntity& five = Put(h, Stack(h, 0), CardKey(ECardSuit::Hearts, ECardRank::Five), 1, true);
  Put(h, Stack(h, 1), CardKey(ECardSuit::Clubs, ECardRank::Six), 0, true);
  // The black four fits the red five, so one useful move is left and its card is the one to light.
  GameEntity& four = Put(h, Stack(h, 2), CardKey(ECardSuit::Spades, ECardRank::Four), 0, true);
  ShowMove(h, true);
  EXPECT_FALSE(Lit(five));
  EXPECT_TRUE(Lit(four));
  EXPECT_EQ(LitCount(h), 1);
}

TEST(ShowMoveTimerSystem, WithNoOpenMoveAFaceDownDeckCardIsLit) {
  RulesHarness h;
  DealAndSettle(h);
  ClearTable(h);
  // Only the stacks and foundations need clearing for this: the deck keeps its cards, and one of
  // them is the hint.
  ShowMove(h, true);
  ASSERT_EQ(LitCount(h), 1);
  for (GameEntity* card : h.Cards()) {
    if (Lit(*card)) {
      EXPECT_TRUE(card->isInDeck() && !card->isFrontUp());
    }
  }
}

TEST(ShowMoveTimerSystem, NothingIsLitWhileTheGameAutoCollects) {
  RulesHarness h;
  DealAndSettle(h);
  h.game().ReplaceGameStage(EGameStage::AutoCollecting);
  ShowMove(h, true);
  EXPECT_EQ(LitCount(h), 0);
}

TEST(ShowMoveTimerSystem, ATouchPutsTheLightOutAndReportsALitUpperDeckCardOnce) {
  RulesHarness h;
  DealAndSettle(h);
  ClearTable(h);
  Put(h, Stack(h, 0), CardKey(ECardSuit::Clubs, ECardRank::Six), 0, true);
  GameEntity& five = Put(h, *h.game().upperDeckEntity(), CardKey(ECardSuit::Hearts, ECardRank::Five), 0, true);
  ShowMove(h, true);
  ASSERT_TRUE(Lit(five));
  ShowMove(h, false);
  EXPECT_FALSE(Lit(five));
  // The light is already out, so this second touch must not add another report.
  ShowMove(h, false);
  EXPECT_EQ(h.log->Count("push_to_hint_card"), 1);
}

// The lit card is kept by uid: after a restart the next touch finds no card of the old table and
// touches none of the new one.
TEST(ShowMoveTimerSystem, ATouchAfterARestartTouchesNoCardOfTheNewTable) {
  RulesHarness h;
  DealAndSettle(h);
  ShowMove(h, true);
  ASSERT_EQ(LitCount(h), 1);
  h.action().CreateEntity()->isRestartRound(true);
  ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone(); }, 200));
  ShowMove(h, false);
  // Asks for the component itself and not for Lit, since even one holding false would show that
  // the touch had reached a new card.
  for (GameEntity* card : h.Cards()) EXPECT_FALSE(card->hasBackLightCard());
  EXPECT_EQ(h.log->Count("push_to_hint_card"), 0);
}

}  // namespace
