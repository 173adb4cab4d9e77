#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;

int Saves(RulesHarness& h) { return h.log->Count("SaveCards"); }

TEST(TimerSystem, CountsOnlyInPlayAndARestartSetsItBackToZero) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  const int before = h.game().timer()->Value->ToInt();
  h.Frames(90);  // three seconds at thirty frames a second
  const int played = h.game().timer()->Value->ToInt();
  EXPECT_GE(played - before, 2);
  EXPECT_LE(played - before, 3);
  h.game().gameStage()->Value = EGameStage::Pause;
  h.Frames(60);
  EXPECT_EQ(h.game().timer()->Value->ToInt(), played);
  h.game().gameStage()->Value = EGameStage::Trick;
  h.action().CreateEntity()->isRestartRound(true);
  h.Frames(1);
  EXPECT_EQ(h.game().timer()->Value->ToInt(), 0);
}

TEST(TimerSystem, SavedTimeIsTakenUpOnlyWithASavedTable) {
  for (const bool table : {true, false}) {
    SCOPED_TRACE(table ? "saved table" : "no saved table");
    RulesHarness h;
    h.saver->movesAndTime = std::make_shared<Shell::MovesAndTime>();
    h.saver->movesAndTime->Timer = std::make_shared<::Utils::Timer>(3, 20);
    if (table) h.saver->savedTable = std::make_shared<Shell::CardSaveState>();
    ASSERT_TRUE(h.StartDealt());
    h.Frames(1);
    const int seconds = h.game().timer()->Value->ToInt();
    if (table) {
      EXPECT_GE(seconds, 200);
    } else {
      EXPECT_LT(seconds, 200);
    }
  }
}

TEST(SaveGameSystem, EveryTwoSecondsOfPlayTheTableMovesAndTimeAreSaved) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  h.Frames(130);
  ASSERT_GE(Saves(h), 1);
  ASSERT_TRUE(h.saver->savedTable);
  EXPECT_EQ(h.saver->savedTable->CardData.size(), 52U);
  const auto& record = *h.saver->savedTimeMoves.back();
  EXPECT_EQ(record.Moves, h.game().moves()->Value);
  ASSERT_TRUE(record.BestTimer);
  EXPECT_EQ(*record.BestTimer, ::Utils::Timer(2147483647, 2147483647));
  EXPECT_EQ(record.BestMoves, 2147483647);
  EXPECT_EQ(h.log->Count("SaveCurrentStepsAndTime 0"), Saves(h));
  const int saves = Saves(h);
  h.game().gameStage()->Value = EGameStage::Pause;
  h.Frames(130);
  EXPECT_EQ(Saves(h), saves);
}

// A card in hand, dragged, carried or gliding is written where it rests, in the pile it rests in:
// ten seconds of holding a card are not ten seconds of play left unsaved.
TEST(SaveGameSystem, ACardOnItsWayIsSavedAtItsRestingPlace) {
  struct Case {
    const char* name;
    int what;
  };
  for (const Case c : {Case{"card in hand", 0}, Case{"card dragged", 1}, Case{"carried card", 2}, Case{"gliding", 3}}) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    ASSERT_TRUE(h.StartDealt());
    GameEntity* card = h.StackCards(h.Stacks()[3]).back();
    const glm::vec3 rest = card->startPosition()->Value.Position;
    const glm::vec3 away = rest + glm::vec3(0.0F, 10.0F, 5.0F);
    switch (c.what) {
      case 0: card->isPlaying(true); break;
      case 1: card->isDragged(true); break;
      case 2: card->ReplaceParent(h.StackCards(h.Stacks()[3]).front()->cardKey()->Value); break;
      default: break;
    }
    const int saves = Saves(h);
    // Kept away (and, gliding, still on its way) in every frame up to the tick.
    ASSERT_TRUE(h.FramesUntil(
        [&] {
          card->ReplacePosition(away);
          if (c.what == 3) card->ReplaceTargetTransform(card->startPosition()->Value);
          return Saves(h) > saves;
        },
        3 * 60));
    const auto* saved = Ecs::Utils::EcsCardUtils::SaveValues(card->cardKey()->Value, h.saver->savedTable->CardData);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Position, rest);
    EXPECT_EQ(saved->Owner, h.Stacks()[3]->uid()->Value);
  }
}

// Carried cards waiting for their end of drag are between two piles: the tick is skipped.
TEST(SaveGameSystem, NothingIsSavedWhileAnEndOfDragIsPending) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  const int saves = Saves(h);
  for (int i = 0; i < 130; ++i) {
    if (h.action().GetEntities().empty()) h.action().CreateEntity()->AddEndDragCard(::Utils::Uid(999999));
    h.Frames(1);
  }
  EXPECT_EQ(Saves(h), saves);
}

}  // namespace
