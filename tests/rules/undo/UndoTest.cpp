/*
 * Plays moves on a dealt table, takes them back with undo commands and compares the result with
 * table states saved on the way. Each undo is an action entity that the frames after it consume.
 * Cards and piles must return to the saved state, while the move counter and the score keep the
 * values they had before the undo.
 */
#include <vector>

#include <gtest/gtest.h>

#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"
#include "tests/support/rules/TableScript.h"

namespace {

using RulesSupport::RulesHarness;

using RulesSupport::TableState;

// What undo restores: every card and the top card of every pile.
TableState Table(RulesHarness& h) { return RulesSupport::ReadTable(h); }

// Raises a single undo step and runs three frames, so that the restored table can be read as soon
// as this returns.
void Undo(RulesHarness& h) {
  h.action().CreateEntity()->isUndoStep(true);
  h.Frames(3);
}

TEST(UndoStepSystem, EmptyHistoryConsumesTheCommandAndChangesNothing) {
  RulesHarness h;
  h.Start();
  h.Frames(2);
  const auto before = Table(h);
  h.action().CreateEntity()->isUndoStep(true);
  h.Frames(1);
  EXPECT_EQ(Table(h), before);
  EXPECT_TRUE(h.action().GetEntities().empty());
}

TEST(UndoStepSystem, DrawsAndARecycleAreTakenBackOneByOneToTheDealtTable) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  // Entry 0 is the dealt table and entry i the table after i deck plays, which makes 28 entries
  // after the loop.
  std::vector<TableState> tables{Table(h)};
  // Through the whole deck and one recycle, then two more draws.
  for (int i = 0; i < 27; ++i) {
    h.action().CreateEntity()->isPlayDeck(true);
    h.Frames(3);
    tables.push_back(Table(h));
  }
  const int moves = h.game().moves()->Value;
  const int score = h.game().score()->Value;
  // The last entry is the present table, so the first undo must give entry 28 - 2 = 26. The index
  // is signed so that the loop can end below zero.
  for (int i = static_cast<int>(tables.size()) - 2; i >= 0; --i) {
    SCOPED_TRACE(i);
    Undo(h);
    ASSERT_EQ(Table(h), tables[static_cast<std::size_t>(i)]);
  }
  // The dealt table stays the oldest entry.
  Undo(h);
  EXPECT_EQ(Table(h), tables.front());
  EXPECT_EQ(h.game().moves()->Value, moves);
  EXPECT_EQ(h.game().score()->Value, score);
}

TEST(UndoStepSystem, UndoOfAPlayRestoresFacesAndPilesAndKeepsScoreAndMoves) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  const auto dealt = Table(h);
  // The top card of the first stack that has a legal place, tapped.
  GameEntity* played = nullptr;
  // Both loops run to the end, but the null check keeps the first legal pair. Stacks without a
  // last card are passed over before their card is read.
  for (GameEntity* from : h.Stacks()) {
    for (GameEntity* to : h.Stacks()) {
      if (played == nullptr && from != to && from->hasLastCard() && to->hasLastCard() &&
          Ecs::Utils::EcsCardUtils::CanMoveToStack(from->lastCard()->Value, to->lastCard()->Value)) {
        played = h.Card(from->lastCard()->Value);
      }
    }
  }
  ASSERT_NE(played, nullptr);
  played->isPlaying(true);
  h.action().CreateEntity()->AddCardPlay(played, true);
  h.Frames(4);
  // If the play had changed nothing, the comparison after the undo would pass without testing it.
  ASSERT_NE(Table(h), dealt);
  const int moves = h.game().moves()->Value;
  const int score = h.game().score()->Value;
  Undo(h);
  EXPECT_EQ(Table(h), dealt);
  EXPECT_EQ(h.game().moves()->Value, moves);
  EXPECT_EQ(h.game().score()->Value, score);
}

TEST(UndoStepSystem, SnapshotOfTheOtherHandIsMirrored) {
  struct Case {
    Shell::EOrientationType orientation;
    glm::vec3 mirror;
  };
  // The factors flip z in portrait and x in landscape: a rest of (2, 0, 3) becomes (2, 0, -3) or
  // (-2, 0, 3).
  for (const Case c : {Case{Shell::EOrientationType::Vertical, glm::vec3(1.0F, 1.0F, -1.0F)},
                       Case{Shell::EOrientationType::Horizontal, glm::vec3(-1.0F, 1.0F, 1.0F)}}) {
    SCOPED_TRACE(static_cast<int>(c.orientation));
    RulesHarness h;
    h.playerSettings->settings->OrientationType = c.orientation;
    ASSERT_TRUE(h.StartDealt());
    const auto dealt = Table(h);
    h.action().CreateEntity()->isPlayDeck(true);
    h.Frames(3);
    // Only the setting changes and no left-hand command is raised, so the mirroring seen below
    // comes from the undo.
    h.playerSettings->settings->LeftHandMode = true;
    Undo(h);
    const auto undone = Table(h);
    for (std::size_t i = 0; i < dealt.cards.size(); ++i) EXPECT_EQ(undone.cards[i].rest, dealt.cards[i].rest * c.mirror);
  }
}

}  // namespace
