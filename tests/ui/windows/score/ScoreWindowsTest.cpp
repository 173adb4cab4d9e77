/*
 * Drives the new-game dialog, the win screen and the statistics window over an open HUD, once in
 * landscape and once in portrait. Each test opens a window, taps its buttons and then checks the
 * window stack, the logged calls, the restart entities in the action context and the totals read
 * back from the save files. Records are written before a window opens, because its texts are
 * expected to be filled straight after opening. Many buttons are tapped twice to show that the
 * effect happens once.
 */
#include <gtest/gtest.h>

#include <limits>

#include "shell/types/Timer.h"
#include "tests/ui/windows/dialogs/DialogsFixture.h"
#include "ui/windows/score/NewGamePopUpWindow.h"
#include "ui/windows/score/ScoreTemplates.h"
#include "ui/windows/score/ScoreWindow.h"
#include "ui/windows/score/StatisticWindow.h"

namespace {

using namespace DialogsTests;
using namespace Ui::Windows;

// The value that the best time's minutes and the best moves hold in the file after a reset. It is
// the largest 32-bit integer, so no real result can exceed it.
constexpr std::int32_t Unset = std::numeric_limits<std::int32_t>::max();

// The three windows over the HUD in one orientation (true: landscape).
struct ScoreWindowsTest : testing::TestWithParam<bool>, DialogsFixture {
  ScoreWindowsTest() : DialogsFixture(GetParam()) {
    // Registration comes before Install, and Start after both. The HUD is opened last, so each
    // test begins with W1 at the bottom of the stack.
    ScoreTemplates::Register(engine);
    Install([this](Engine::Di::DiContainer& c) { ScoreTemplates::Bind(c, &canvas.transform(), GetParam()); });
    Start();
    Open<Hud>();
  }

  int Restarts() {
    int count = 0;
    // Counts what is in the action context at this moment, so the number adds up within a test:
    // cancelling a second dialog must leave it at 1.
    for (ActionEntity* entity : contexts->action().GetEntities()) count += entity->isRestartRound() ? 1 : 0;
    return count;
  }
  // What a fresh start reads from the files.
  Shell::SaveGameService Files() { return Shell::SaveGameService(harness.dataPath()); }

  // Writes directly to the file service. An empty bestMoves stays empty in the record, a different
  // case from 0 or Unset.
  void SaveRecord(Utils::Timer time, std::int32_t moves, Utils::Timer best, std::optional<std::int32_t> bestMoves) {
    auto record = std::make_shared<Shell::MovesAndTime>();
    record->Timer = std::make_shared<Utils::Timer>(time);
    record->Moves = moves;
    record->BestTimer = std::make_shared<Utils::Timer>(best);
    record->BestMoves = bestMoves;
    saver->files->SaveTimeMove(record);
  }
};

TEST_P(ScoreWindowsTest, GivingUpTheDealCountsOneDefeatAndRestartsOnceEvenUnderADoubleTap) {
  Open<NewGamePopUpWindow>();
  auto view = Resolve<NewGamePopUpView>();
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1", "NewGame"}));
  auto hud = Resolve<UiFrameworkTests::TestView<1>>();
  EXPECT_FALSE(hud->IsShow()) << "the dialog hides the HUD";
  EXPECT_FLOAT_EQ(view->body->transform().localScale().x, GetParam() ? 1.0f : 1.7f);
  Settle();

  Tap(view->okButton);
  Tap(view->okButton);  // still on screen through its fade
  Settle();
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"}));
  EXPECT_TRUE(hud->IsShow());
  EXPECT_EQ(log->Count("Interstitial Show"), 1);
  EXPECT_EQ(log->Count("level_finish 0"), 1);
  EXPECT_EQ(log->Count("level_finish 1"), 0);
  EXPECT_EQ(Restarts(), 1);
  // A new service reads the totals from disk, so this proves that the defeat was written and not
  // just held in memory.
  auto totals = Files().WinLoose();
  ASSERT_NE(totals, nullptr);
  EXPECT_EQ(totals->wins, 0);
  EXPECT_EQ(totals->looses, 1);
  EXPECT_LT(log->IndexOf("Interstitial Show"), log->IndexOf("level_finish 0")) << "the ad comes before the fade";

  Open<NewGamePopUpWindow>();
  Settle();
  Tap(view->cancelButton);
  Tap(view->cancelButton);
  Settle();
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"})) << "one back only: the HUD stays";
  EXPECT_EQ(Restarts(), 1);
  EXPECT_EQ(Files().WinLoose()->looses, 1);
}

TEST_P(ScoreWindowsTest, TheWinScreenShowsTheRecordsAndItsNextButtonDealsAgain) {
  // The time {2, 5} is 2 minutes 5 seconds and shows as "02 : 05", both parts padded to two
  // digits. The missing best moves must give a blank text, not "0".
  SaveRecord({2, 5}, 42, {1, 30}, std::nullopt);
  saver->SaveWinLoose(3, 2);
  Open<ScoreWindow>();
  auto view = Resolve<ScoreView>();
  EXPECT_EQ(log->Count("PlayFx Win"), 1);
  EXPECT_EQ(view->time->text(), "02 : 05");
  EXPECT_EQ(view->bestTime->text(), "01 : 30");
  EXPECT_EQ(view->moves->text(), "42");
  EXPECT_EQ(view->bestMoves->text(), "") << "best moves absent";
  EXPECT_EQ(view->wins->text(), "3");
  EXPECT_EQ(view->defeats->text(), "2");
  EXPECT_FALSE(view->mask->activeSelf());

  Tap(view->next);
  Tap(view->next);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"}));
  EXPECT_EQ(log->Count("Interstitial Show"), 1);
  EXPECT_EQ(Restarts(), 1);
}

TEST_P(ScoreWindowsTest, StatisticsShowZeroesWithoutRecordsAndResetKeepsTheRunningGame) {
  Open<StatisticWindow>();
  auto view = Resolve<StatisticView>();
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1", "Statistic"}));
  for (auto* text : {view->bestTime, view->bestMoves, view->wins, view->defeats}) EXPECT_EQ(text->text(), "0");
  EXPECT_FLOAT_EQ(view->transform().localScale().x, GetParam() ? 1.0f : 1.8f);
  Tap(view->BackButton);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"}));

  SaveRecord({3, 10}, 17, {1, 0}, 30);
  saver->SaveWinLoose(2, 1);
  Open<StatisticWindow>();
  // The view was not resolved again, so the same object serves both openings and has to refresh
  // its texts each time it is shown.
  EXPECT_EQ(view->bestTime->text(), "01 : 00");
  EXPECT_EQ(view->bestMoves->text(), "30");
  EXPECT_EQ(view->wins->text(), "2");
  EXPECT_EQ(view->defeats->text(), "1");
  Settle();

  Tap(view->ResetButton);
  for (auto* text : {view->bestTime, view->bestMoves, view->wins, view->defeats}) EXPECT_EQ(text->text(), "0");
  auto files = Files();
  auto record = files.MovesAndTime();
  ASSERT_NE(record, nullptr);
  ASSERT_NE(record->Timer, nullptr);
  EXPECT_EQ(record->Timer->ToString(), "03 : 10") << "the running game keeps its time";
  EXPECT_EQ(record->Moves, 17);
  // The file now holds Unset for both bests while the window shows "0" for them, so the display
  // has to turn one into the other.
  EXPECT_EQ(record->BestTimer->Minutes, Unset);
  EXPECT_EQ(record->BestMoves, Unset);
  // A reset removes the totals altogether instead of storing zeroes, so a null result is expected
  // here.
  EXPECT_EQ(files.WinLoose(), nullptr);

  Tap(view->ExitButton);
  Tap(view->ExitButton);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"}));
}

INSTANTIATE_TEST_SUITE_P(Orientations, ScoreWindowsTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
