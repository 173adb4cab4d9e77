#include <gtest/gtest.h>

#include "model/ContextsExtensions.h"
#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"
#include "tests/support/rules/TableScript.h"

// Moves that meet a table still in motion: a pile's top card still gliding to its place, carried
// cards still waiting for their end of drag.
namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using RulesSupport::Put;
using RulesSupport::RulesHarness;
using RulesSupport::Stack;

// The stick may play onto a card a tap has just sent gliding: the card played rests on that card's
// resting place, so the card below stays covered.
TEST(TableInMotion, ACardPlayedOntoAGlidingTopCardRestsOnItsPlace) {
  RulesHarness h;
  RulesSupport::DealAndSettle(h);
  RulesSupport::ClearTable(h);
  GameEntity& ace = Put(h, Stack(h, 0), CardKey{ECardSuit::Clubs, ECardRank::A}, 0, true);
  GameEntity& two = Put(h, Stack(h, 1), CardKey{ECardSuit::Clubs, ECardRank::Two}, 0, true);
  h.Frames(2);
  h.PointerDown(ace.position()->Value);
  h.PointerUp(ace.position()->Value);
  h.Frames(1);
  ASSERT_TRUE(ace.isInFoundation());
  ASSERT_TRUE(ace.hasTargetTransform());
  two.isPlaying(true);
  h.action().CreateEntity()->AddCardPlay(&two, false);
  h.Frames(1);
  ASSERT_TRUE(two.isInFoundation());
  const float up = h.gameSettings->settings->PutOnTableYThreshold;
  EXPECT_EQ(two.startPosition()->Value.Position, ace.startPosition()->Value.Position + glm::vec3(0.0F, up, 0.0F));
}

// A snapshot asked for by an earlier move comes due while a run just tapped onto another stack
// still waits to be set down: the run is in the snapshot on its new stack, whole.
TEST(TableInMotion, AnUndoSnapshotSetsDownTheCardsStillCarried) {
  RulesHarness h;
  RulesSupport::DealAndSettle(h);
  RulesSupport::ClearTable(h);
  Put(h, Stack(h, 0), CardKey{ECardSuit::Spades, ECardRank::K}, 0, true);
  GameEntity& queen = Put(h, Stack(h, 1), CardKey{ECardSuit::Hearts, ECardRank::Q}, 0, true);
  GameEntity& jack = Put(h, Stack(h, 1), CardKey{ECardSuit::Clubs, ECardRank::J}, 1, true);
  h.Frames(2);
  h.action().CreateEntity()->isAddOrder(true);
  h.Frames(1);
  const auto snapshots = h.saver->snapshotsTaken.size();
  h.PointerDown(queen.position()->Value);
  h.PointerUp(queen.position()->Value);
  ASSERT_TRUE(h.FramesUntil([&] { return h.saver->snapshotsTaken.size() > snapshots; }, 3));
  for (const Shell::CardSaveValues& v : *h.saver->snapshotsTaken[snapshots]) {
    if (v.CardKey == jack.cardKey()->Value) {
      EXPECT_EQ(v.Owner, Stack(h, 0).uid()->Value);
      EXPECT_EQ(v.OrderIndex, 2);
    }
    if (v.CardKey == queen.cardKey()->Value) {
      EXPECT_EQ(v.OrderIndex, 1);
    }
  }
  EXPECT_EQ(Stack(h, 0).lastCard()->Value, jack.cardKey()->Value);
  EXPECT_FALSE(jack.hasParent());
}

}  // namespace
