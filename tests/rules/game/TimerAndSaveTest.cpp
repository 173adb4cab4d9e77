#include <string>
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

// The periodic save leaves its files to the system's cache; leaving the app saves once more and
// puts the files on the device.
TEST(SaveGameSystem, PausingOrQuittingTheAppSavesAndFlushes) {
  for (const bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "pause");
    RulesHarness h;
    ASSERT_TRUE(h.StartDealt());
    h.Frames(130);
    ASSERT_GE(Saves(h), 1);
    EXPECT_EQ(h.log->Count("Flush"), 0);
    h.log->calls.clear();
    if (quit) {
      h.engine().Quit();
    } else {
      h.engine().SetApplicationPaused(true);
    }
    EXPECT_EQ(h.log->calls, (std::vector<std::string>{"SaveCurrentStepsAndTime 0", "SaveCards", "SaveTimeMove", "Flush"}));
    if (quit) continue;
    // Coming back saves nothing; leaving while no game is played (the won game's score) still
    // flushes the last save.
    h.engine().SetApplicationPaused(false);
    h.game().gameStage()->Value = EGameStage::Score;
    h.log->calls.clear();
    h.engine().SetApplicationPaused(true);
    EXPECT_EQ(h.log->calls, std::vector<std::string>{"Flush"});
    // A window that paused the game stands over a table still in play: leaving saves it.
    h.engine().SetApplicationPaused(false);
    h.game().gameStage()->Value = EGameStage::Pause;
    h.log->calls.clear();
    h.engine().SetApplicationPaused(true);
    EXPECT_EQ(h.log->calls, (std::vector<std::string>{"SaveCurrentStepsAndTime 0", "SaveCards", "SaveTimeMove", "Flush"}));
  }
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
