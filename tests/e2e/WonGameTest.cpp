#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/generated/GameMatcher.h"
#include "shell/save/SaveGameService.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/rules/RulesHarness.h"
#include "tests/support/rules/TableScript.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using RulesSupport::RulesHarness;

constexpr int Frame30 = 30;

ECardRank RankOf(int r) { return static_cast<ECardRank>(r == 1 ? 14 : r); }  // 1 the ace, 2 .. 13

// A tap on the card where it lies, then the frames until every card rests again.
void Tap(RulesHarness& h, GameEntity* target) { ASSERT_TRUE(h.TapAndSettle(target->position()->Value)); }

// Stacks 0 .. 3 hold one suit each, king at the bottom: king to four open, the three closed, the
// two open on top. The clubs, diamonds and hearts aces lie open alone on stacks 4 .. 6, the
// spades ace is the deck's only card.
void LayWinnableTable(RulesHarness& h) {
  RulesSupport::ClearTable(h);
  for (int s = 0; s < 4; ++s) {
    GameEntity& stack = RulesSupport::Stack(h, s);
    for (int r = 13, order = 0; r >= 2; --r, ++order) {
      RulesSupport::Put(h, stack, CardKey{static_cast<ECardSuit>(s), RankOf(r)}, order, r != 3);
    }
  }
  for (int s = 0; s < 3; ++s) {
    RulesSupport::Put(h, RulesSupport::Stack(h, 4 + s), CardKey{static_cast<ECardSuit>(s), ECardRank::A}, 0, true);
  }
}

// Played once with the test views and once with the table's real views: the same frames, the
// same outcome.
class WonGame : public testing::TestWithParam<bool> {};

TEST_P(WonGame, GameWonByTapsAndAutoCollect) {
  TestSupport::TempDir data;
  RulesHarness h;
  h.realViews = GetParam();
  h.SaveToFiles(data.path());
  // Held sideways, the stacks grow away from the foundations and the long ones cover no neighbour.
  h.playerSettings->settings->OrientationType = Shell::EOrientationType::Horizontal;
  RulesSupport::DealAndSettle(h);
  ASSERT_FALSE(HasFailure());
  LayWinnableTable(h);
  h.Frames(5);
  const int startFrame = h.frame();
  ASSERT_EQ(h.game().gameStage()->Value, EGameStage::Trick);
  ASSERT_EQ(h.game().moves()->Value, 0);

  // The three aces of the stacks, then the deck's ace drawn and played.
  for (int s = 0; s < 3; ++s) Tap(h, h.Card(CardKey{static_cast<ECardSuit>(s), ECardRank::A}));
  Tap(h, h.game().deckEntity());
  GameEntity* spadesAce = h.Card(CardKey{ECardSuit::Spades, ECardRank::A});
  EXPECT_TRUE(spadesAce->isInUpperDeck());
  Tap(h, spadesAce);
  for (int s = 0; s < 4; ++s) {
    GameEntity* ace = h.Card(CardKey{static_cast<ECardSuit>(s), ECardRank::A});
    EXPECT_TRUE(ace->isInFoundation()) << s;
  }
  EXPECT_EQ(h.signalCount("SignalOpenAutoCollectButton true"), 0);
  // Each two goes up and turns its three: the fourth opens the last closed card, and the offer comes.
  for (int s = 0; s < 4; ++s) {
    Tap(h, h.Card(CardKey{static_cast<ECardSuit>(s), ECardRank::Two}));
    EXPECT_TRUE(h.Card(CardKey{static_cast<ECardSuit>(s), ECardRank::Three})->isFrontUp()) << s;
    EXPECT_EQ(h.signalCount("SignalOpenAutoCollectButton true"), s == 3 ? 1 : 0) << s;
  }
  EXPECT_EQ(h.game().gameStage()->Value, EGameStage::AutoCollecting);
  // Nine taps, nine moves; each three turned up scores 15, a card onto a foundation nothing.
  EXPECT_EQ(h.game().moves()->Value, 9);
  EXPECT_EQ(h.game().score()->Value, 60);
  // A tap takes its own frame; from the next one the card closes 26/30 of its way each frame and is
  // put down once within 0.01 of its place, so a trip of 31.6 to 237 units takes five frames and
  // one of 4.2 to 31.6 four. Eight trips of 42 to 52 (the aces and the twos to the foundations),
  // and the draw's 13 from the deck to the upper deck.
  EXPECT_EQ(h.frame() - startFrame, 8 * (1 + 5) + (1 + 4));
  EXPECT_EQ(h.game().timer()->Value->ToInt(), 4);

  // The offer taken: the remaining 44 cards go up one by one.
  h.action().CreateEntity()->isAutoCollect(true);
  ASSERT_TRUE(h.FramesUntil([&] { return h.game().gameStage()->Value == EGameStage::Score; }, 44 * 7 + 2 * Frame30));
  ASSERT_TRUE(h.FramesUntil([&] { return h.CardsResting(); }, 2 * Frame30));
  // The command's frame, one card every seven frames for the 44, then the last king's five-frame
  // trip to its foundation.
  EXPECT_EQ(h.frame() - startFrame, 53 + 1 + 44 * 7 + 5);
  // Every suit in its own foundation, ace to king.
  for (GameEntity* foundation : h.Foundations()) {
    std::vector<GameEntity*> pile;
    for (GameEntity* card : h.Cards()) {
      if (card->owner()->Uid == foundation->uid()->Value) pile.push_back(card);
    }
    ASSERT_EQ(pile.size(), 13U);
    std::sort(pile.begin(), pile.end(),
              [](GameEntity* l, GameEntity* r) { return l->orderIndex()->Value < r->orderIndex()->Value; });
    for (int r = 1; r <= 13; ++r) {
      GameEntity* card = pile[static_cast<std::size_t>(r - 1)];
      EXPECT_EQ(card->cardKey()->Value, (CardKey{pile.front()->cardKey()->Value.Suit, RankOf(r)}));
      EXPECT_TRUE(card->isInFoundation());
      EXPECT_TRUE(card->isFrontUp());
    }
    EXPECT_EQ(foundation->lastCard()->Value, (CardKey{pile.front()->cardKey()->Value.Suit, ECardRank::K}));
  }
  EXPECT_EQ(h.game().moves()->Value, 53);
  EXPECT_EQ(h.game().score()->Value, 60);
  EXPECT_EQ(h.game().timer()->Value->ToInt(), 14);
  // The stores: one win, the record of this game as its own best, the table gone.
  EXPECT_EQ(h.log->Count("SaveWinLoose 1 0"), 1);
  EXPECT_EQ(h.log->Count("RemoveCardInfo"), 1);
  // What the next start finds in the data folder.
  Shell::SaveGameService files(data.path());
  EXPECT_FALSE(files.GameSaveState());
  EXPECT_FALSE(std::filesystem::exists(data.path() / "Cards"));
  ASSERT_TRUE(files.MovesAndTime());
  const Shell::MovesAndTime& record = *files.MovesAndTime();
  EXPECT_EQ(record.Moves, 53);
  EXPECT_EQ(record.BestMoves, 53);
  EXPECT_EQ(record.Timer->ToInt(), 14);
  EXPECT_EQ(record.BestTimer->ToInt(), 14);
  ASSERT_TRUE(files.WinLoose());
  EXPECT_EQ(files.WinLoose()->wins, 1);
  EXPECT_EQ(files.WinLoose()->looses, 0);
  // The events of the game: one start, one offer, the level begun and finished in 53 steps.
  EXPECT_EQ(h.signalCount("SignalGameStart"), 1);
  EXPECT_EQ(h.signalCount("SignalRoundStart"), 1);
  EXPECT_EQ(h.signalCount("SignalOpenAutoCollectButton true"), 1);
  EXPECT_EQ(h.signalCount("SignalOpenInGameMenu"), 0);
  EXPECT_EQ(h.log->Count("level_start 0"), 1);
  EXPECT_EQ(h.log->Count("level_finish 0"), 1);
  EXPECT_EQ(h.log->Count("steps_last_complete 53"), 1);
  // The hud at the start, the score window at the win, nothing closed.
  EXPECT_EQ(h.windows(), (std::vector<std::string>{"Ui::Windows::GameHudWindow", "Ui::Windows::ScoreWindow"}));
  EXPECT_TRUE(h.strayBacks().empty());
  // Nothing moves after the win.
  h.Frames(Frame30);
  EXPECT_EQ(h.game().moves()->Value, 53);
  EXPECT_EQ(h.game().gameStage()->Value, EGameStage::Score);
  EXPECT_EQ(h.windows().size(), 2U);
  // The real cards sounded every placing and cleared each Played again.
  if (GetParam()) {
    EXPECT_GT(h.log->Count("PlayFx cardPlace3"), 0);
  }
  for (GameEntity* card : h.Cards()) EXPECT_FALSE(card->isPlayed());
}

INSTANTIATE_TEST_SUITE_P(GameE2E, WonGame, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "RealViews" : "TestViews"; });

}  // namespace
