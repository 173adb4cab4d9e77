/*
 * Runs the rules harness through the start of a round, the first launch with its tutorial, and
 * restarts both after play and in the middle of a deal. Each case starts a harness of its own,
 * steps it by whole frames, then reads the entities, windows and saver. Calls to the different
 * services land in one log, so positions in it show which came first. Where only a restart's calls
 * should count, the log is cleared just before it.
 */
#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/generated/ActionMatcher.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;

std::string Window(const char* name) { return std::string("Ui::Windows::") + name; }

int Index(RulesHarness& h, const std::string& call) { return h.log->IndexOf(call); }

TEST(StartNewGameSystem, RoundStartOpensTheGameInTheSystemsOrder) {
  RulesHarness h;
  h.Start();
  h.Frames(1);
  EXPECT_TRUE(h.touchpad->active);
  EXPECT_EQ(h.game().gameRound()->Value, 1);
  EXPECT_EQ(h.windows(), (std::vector<std::string>{Window("GameHudWindow")}));
  EXPECT_EQ(h.signalCount("SignalRoundStart"), 1);
  // Only these four calls are picked out of the log, so others may come between them. A repeated
  // or missing one still fails, because the picked list must match exactly.
  const std::vector<std::string> expected{"BannerManager Show", "SetActive true", "PlayMusic 0", "level_start 0"};
  std::vector<std::string> seen;
  for (const auto& call : h.log->calls) {
    if (std::find(expected.begin(), expected.end(), call) != expected.end()) seen.push_back(call);
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(h.log->Count("RemoveCardInfo"), 0);  // a saved table is kept for the restore
}

TEST(StartNewGameSystem, FirstStartOpensTheTutorialAndWritesTheFirstRecord) {
  RulesHarness h;
  h.playerSettings->settings->FirstStart = true;
  // A saved table is planted here so that the null check further down proves the first start
  // removed it.
  h.saver->savedTable = std::make_shared<Shell::CardSaveState>();
  h.Start();
  h.Frames(3);
  EXPECT_EQ(h.windows(), (std::vector<std::string>{Window("TutorialWindow")}));
  EXPECT_TRUE(h.touchpad->active);
  EXPECT_TRUE(h.Cards().empty());  // the round waits for the tutorial
  ASSERT_EQ(h.playerSettings->saved.size(), 1U);
  EXPECT_FALSE(h.playerSettings->saved[0].FirstStart);
  ASSERT_EQ(h.saver->savedTimeMoves.size(), 1U);
  const Shell::MovesAndTime& record = *h.saver->savedTimeMoves[0];
  EXPECT_EQ(record.Timer, nullptr);
  EXPECT_EQ(*record.BestTimer, *::Utils::Timer::Max());
  EXPECT_EQ(record.Moves, 0);
  // Both bests start at the largest value, so no finished game can come out worse than the initial
  // record.
  EXPECT_EQ(record.BestMoves, std::numeric_limits<std::int32_t>::max());
  EXPECT_LT(Index(h, "RemoveTimeAndMovesInfo"), Index(h, "SaveTimeMove"));
  EXPECT_LT(Index(h, "SaveTimeMove"), Index(h, "RemoveCardInfo"));
  EXPECT_EQ(h.saver->savedTable, nullptr);

  // Leaving the tutorial requests the round; the cards come in the next frame and are dealt.
  h.action().CreateEntity()->AddGoNextStage(EGameStage::StartGame);
  h.Frames(1);
  EXPECT_EQ(h.Cards().size(), 52U);
  EXPECT_EQ(h.game().gameStage()->Value, EGameStage::DealCards);
}

TEST(RoundStart, RatePromptNeedsAFinishedLevelAtTheStartAndExactlyOneAtARestart) {
  struct Case {
    const char* name;
    int level;
    bool showedRate;
    bool restart;
    bool shown;
  };
  const Case cases[] = {
      {"start, no level finished", 0, false, false, false},
      {"start, three levels", 3, false, false, true},
      {"start, already shown", 3, true, false, false},
      {"restart, one level", 1, false, true, true},
      {"restart, three levels", 3, false, true, false},
      {"restart, already shown", 1, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    // A restart case starts at level 0, which opens no prompt, and gets its real level only
    // afterwards. Any prompt seen later therefore comes from the restart, not from the start
    // before it.
    h.firebase->currentLevel = c.restart ? 0 : c.level;
    h.firebase->showedRate = c.showedRate;
    h.Start();
    h.Frames(2);
    if (c.restart) {
      h.log->calls.clear();
      h.firebase->currentLevel = c.level;
      h.action().CreateEntity()->isRestartRound(true);
      h.Frames(1);
    }
    const bool opened = std::find(h.windows().begin(), h.windows().end(), Window("RateAppWindow")) != h.windows().end();
    EXPECT_EQ(opened, c.shown);
    EXPECT_EQ(h.log->Count("ShowRate"), c.shown ? 1 : 0);
    if (c.shown) {
      // The level start is logged after the prompt at the round start, before it at a restart.
      const std::string levelStart = "level_start " + std::to_string(c.level);
      EXPECT_EQ(Index(h, levelStart) > Index(h, "ShowRate"), !c.restart);
    }
  }
}

TEST(RestartGameSystem, RestartAfterPlayResetsTheRoundAndDealsAgain) {
  RulesHarness h;
  h.Start();
  // Waiting for the deal's snapshot means the restart meets a fully dealt table and a round
  // already under way. The values set next differ from a fresh round's, so each reset has
  // something to clear.
  ASSERT_TRUE(h.FramesUntil([&] { return h.log->Count("AddToOrder") == 1; }, 60));
  h.game().ReplaceScore(45);
  h.game().ReplaceMoves(12);
  h.Foundations()[0]->ReplaceLastCard({Core::Cards::ECardSuit::Clubs, Core::Cards::ECardRank::A});
  h.saver->savedTable = std::make_shared<Shell::CardSaveState>();
  const int lastUidBefore = h.Cards().back()->uid()->Value._value;
  h.log->calls.clear();

  h.action().CreateEntity()->isRestartRound(true);
  h.Frames(1);
  EXPECT_EQ(h.game().score()->Value, 0);
  EXPECT_EQ(h.game().moves()->Value, 0);
  EXPECT_EQ(*h.game().timer()->Value, ::Utils::Timer(0, 0));
  for (GameEntity* foundation : h.Foundations()) EXPECT_FALSE(foundation->hasLastCard());
  EXPECT_TRUE(h.Cards().empty());
  EXPECT_TRUE(h.saver->cardHistory.empty());
  EXPECT_EQ(h.saver->savedTable, nullptr);
  EXPECT_EQ(h.log->Count("BannerWrapper Show"), 1);
  EXPECT_EQ(h.log->Count("level_start 0"), 1);
  EXPECT_EQ(h.game().gameRound()->Value, 1);
  EXPECT_EQ(h.signalCount("SignalRoundStart"), 1);
  EXPECT_EQ(h.log->Count("PlayMusic 0"), 0);

  h.Frames(1);
  const std::vector<GameEntity*> after = h.Cards();
  ASSERT_EQ(after.size(), 52U);
  // The new cards are new entities: numbering runs on from the last old card instead of starting
  // over, and nothing else takes a uid in between.
  EXPECT_EQ(after.front()->uid()->Value._value, lastUidBefore + 1);
  EXPECT_EQ(h.game().gameStage()->Value, EGameStage::DealCards);
}

TEST(RestartGameSystem, RestartDuringTheDealStopsItsTicksAndItsSnapshot) {
  RulesHarness h;
  h.Start();
  h.Frames(8);  // the deal began in frame 2 and has ticked twice
  h.action().CreateEntity()->isRestartRound(true);
  h.Frames(1);  // frame 9: restart; frame 10: the new cards and the new deal
  h.Frames(1);
  const int newDeal = h.frame();
  ASSERT_EQ(h.Cards().size(), 52U);
  // No card has left the deck in the new deal's first frame; one that had would point to a
  // leftover tick of the old deal.
  for (GameEntity* card : h.Cards()) EXPECT_TRUE(card->isInDeck());
  ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone(); }, 40));
  EXPECT_EQ(h.frame(), newDeal + 21);
  // Every stack was filled by the new deal alone, from its first card.
  for (GameEntity* stack : h.Stacks()) {
    std::vector<int> orders;
    for (GameEntity* card : h.Cards()) {
      if (card->owner()->Uid == stack->uid()->Value) orders.push_back(card->orderIndex()->Value);
    }
    std::sort(orders.begin(), orders.end());
    // A stack with a start count of 3 must hold exactly orders 0, 1, 2. A card added by the old
    // deal would make the list longer or repeat an order.
    std::vector<int> expected(static_cast<std::size_t>(stack->cardStackStartCount()->value));
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(orders, expected);
  }
  // The first deal's snapshot (frame 47) never comes; the new deal's comes 45 frames after it began.
  h.Frames(newDeal + 44 - h.frame());
  // The new deal began in frame 10 and was done in frame 31, so the 23 frames just run end at
  // frame 54. That is past frame 47, where the old snapshot would have shown, and one short of the
  // new one at 55.
  EXPECT_EQ(h.log->Count("AddToOrder"), 0);
  h.Frames(1);
  EXPECT_EQ(h.log->Count("AddToOrder"), 1);
}

}  // namespace
