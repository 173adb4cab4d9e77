#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;

void Dealt(RulesHarness& h) {
  h.Start();
  ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone() && !h.saver->cardHistory.empty(); }, 80));
  ASSERT_TRUE(h.FramesUntil([&] { return !Ecs::Utils::EcsCardUtils::HasDraggedCards(h.game()); }, 20));
}

int Saves(RulesHarness& h) { return h.log->Count("SaveCards"); }

TEST(TimerSystem, CountsOnlyInPlayAndARestartSetsItBackToZero) {
  RulesHarness h;
  Dealt(h);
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
    Dealt(h);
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
  Dealt(h);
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

TEST(SaveGameSystem, TableInTransitionIsNotSaved) {
  struct Case {
    const char* name;
    int what;
  };
  for (const Case c : {Case{"card in hand", 0}, Case{"card dragged", 1}, Case{"carried card", 2}, Case{"end of drag", 3}}) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    Dealt(h);
    GameEntity* card = h.StackCards(h.Stacks()[3]).back();
    switch (c.what) {
      case 0: card->isPlaying(true); break;
      case 1: card->isDragged(true); break;
      case 2: card->ReplaceParent(card->cardKey()->Value); break;
      default: h.action().CreateEntity()->AddEndDragCard(::Utils::Uid(999999)); break;
    }
    const int saves = Saves(h);
    for (int i = 0; i < 130; ++i) {
      if (c.what == 3 && h.action().GetEntities().empty()) h.action().CreateEntity()->AddEndDragCard(::Utils::Uid(999999));
      h.Frames(1);
    }
    EXPECT_EQ(Saves(h), saves);
  }
}

}  // namespace
