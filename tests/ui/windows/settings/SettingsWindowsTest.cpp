/*
 * Checks the settings window over the HUD in both orientations: what it saves, how it pauses and
 * resumes the game, and how it works with the statistics and orientation windows opened from it.
 * Opening it moves the game stage to Pause, and leaving it picks the stage to go back to. The fake
 * settings keep a list of saves, so its size tells how often something was saved and its entries
 * tell what. The orientation tests also read the save files and the call log, because confirming
 * drops the running game and reloads.
 */
#include <gtest/gtest.h>

#include <limits>

#include "shell/GameSignals.h"
#include "shell/types/Timer.h"
#include "tests/ui/windows/dialogs/DialogsFixture.h"
#include "ui/windows/score/ScoreTemplates.h"
#include "ui/windows/score/StatisticWindow.h"
#include "ui/windows/settings/InGameSettingsWindow.h"
#include "ui/windows/settings/OrientationPopUpWindow.h"
#include "ui/windows/settings/SettingsTemplates.h"

namespace {

using namespace DialogsTests;
using namespace Ui::Windows;

// The settings over the HUD in one orientation (true: landscape), the game stage in play.
struct SettingsWindowsTest : testing::TestWithParam<bool>, DialogsFixture {
  SettingsWindowsTest() : DialogsFixture(GetParam()) {
    ScoreTemplates::Register(engine);
    SettingsTemplates::Register(engine);
    Install([this](Engine::Di::DiContainer& c) {
      ScoreTemplates::Bind(c, &canvas.transform(), GetParam());
      SettingsTemplates::Bind(c, &canvas.transform());
    });
    Start();
    Open<Hud>();
    // The stage is set for the first time here; the tests then change it through ReplaceGameStage.
    // Stage() reads the component through a pointer, so it relies on this line.
    contexts->game().SetGameStage(EGameStage::Trick);
    // Resolved once for all tests: the same view object is reused each time the window opens.
    view = Resolve<InGameSettingsView>();
  }
  EGameStage Stage() { return contexts->game().gameStage()->Value; }
  void Leave(bool byBackground) {
    Tap(byBackground ? view->backGround : view->exit);
    Settle();
  }
  // Touches the backdrop away from the panel, where the player leaves by tapping beside it.
  template <class TWidget>
  void TapOutside(TWidget*) {
    // Uses a fixed screen point near a corner instead of the widget's own position, so the touch
    // has to reach the backdrop beside the panel as a player's would.
    events.Tap({5, 5});
    engine.StepFrames(1);
  }

  std::shared_ptr<InGameSettingsView> view;
};

TEST_P(SettingsWindowsTest, LeavingUntouchedSavesTheShownVolumesWithBothSwitchesOn) {
  Open<InGameSettingsWindow>();
  EXPECT_EQ(Stage(), EGameStage::Pause);
  EXPECT_FLOAT_EQ(view->transform().localScale().x, GetParam() ? 1.0f : 1.8f);
  EXPECT_FLOAT_EQ(view->music->value(), 0.4f);
  EXPECT_EQ(view->horizontalOrientation->isOn(), GetParam());
  Settle();
  TapOutside(view->backGround);
  Settle();
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"}));
  // Each save appends one entry, so the size doubles as a count. ASSERT stops the test before
  // saved[0] is read from an empty list.
  ASSERT_EQ(settings->saved.size(), 1u);
  EXPECT_FLOAT_EQ(settings->saved[0].MusicVolume, 0.4f);
  EXPECT_FLOAT_EQ(settings->saved[0].SoundFxVolume, 0.7f);
  EXPECT_TRUE(settings->saved[0].MusicOn);
  EXPECT_TRUE(settings->saved[0].SoundFxOn);
  EXPECT_EQ(Stage(), EGameStage::Trick);

  // Dragged to the sounds slider's left end, the effects go silent and that is what is kept.
  Open<InGameSettingsWindow>();
  Settle();
  // Corners 0 and 2 lie opposite each other, so their mean is the slider's centre. The drag runs
  // from there to 40 units past the left edge, and the value must stop at 0 instead of going
  // negative.
  const auto corners = Engine::Ui::RectTransform::Of(view->sounds->sceneObject()).GetWorldCorners();
  const float y = (corners[0].y + corners[2].y) * 0.5f;
  events.Drag({(corners[0].x + corners[2].x) * 0.5f, y}, {corners[0].x - 40.0f, y});
  engine.StepFrames(1);
  EXPECT_FLOAT_EQ(view->sounds->value(), 0.0f);
  Leave(false);
  ASSERT_EQ(settings->saved.size(), 2u);
  EXPECT_FLOAT_EQ(settings->saved[1].SoundFxVolume, 0.0f);
  EXPECT_FLOAT_EQ(settings->saved[1].MusicVolume, 0.4f);
}

TEST_P(SettingsWindowsTest, LeavingResumesPlayOrTheUntakenAutoCollectOffer) {
  // The stage before opening and the one expected after leaving, with what happens in between. The
  // flag offer fires the auto-collect button signal, taken adds the action entity that starts the
  // collection, and rulesDealMeanwhile changes the stage while the window is open.
  struct Case {
    const char* name;
    EGameStage before;
    bool offer;
    bool taken;
    bool rulesDealMeanwhile;
    EGameStage after;
  };
  // AutoCollecting comes back only for an offer that was made, not taken and not overtaken by a
  // deal. The other rows end in Trick, even the one that was paused during DealCards.
  const std::vector<Case> cases{
      {"from play", EGameStage::Trick, false, false, false, EGameStage::Trick},
      {"an offer not taken", EGameStage::AutoCollecting, true, false, false, EGameStage::AutoCollecting},
      {"a collection running", EGameStage::AutoCollecting, true, true, false, EGameStage::Trick},
      {"during the deal", EGameStage::DealCards, false, false, false, EGameStage::Trick},
      {"a deal the rules began meanwhile", EGameStage::AutoCollecting, true, false, true, EGameStage::Trick},
  };
  auto& bus = container().Bus();
  // The rows share one fixture and the loop resets nothing between them. The AutoCollect entity
  // made by the third row is not removed here, so take care when reordering or inserting rows.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.offer) bus.Fire(Shell::Signals::SignalOpenAutoCollectButton{true});
    if (c.taken) contexts->action().CreateEntity()->isAutoCollect(true);
    contexts->game().ReplaceGameStage(c.before);
    Open<InGameSettingsWindow>();
    EXPECT_EQ(Stage(), EGameStage::Pause);
    // Overwrites the Pause that the window has just set. Leaving must then notice that the game
    // has moved on and must not bring the old offer back.
    if (c.rulesDealMeanwhile) contexts->game().ReplaceGameStage(EGameStage::DealCards);
    Settle();
    // True for the second row alone, which leaves by the backdrop while the others use the exit
    // button. The address comparison works because c is a reference into the vector; a copy would
    // never match.
    Leave(&c == &cases[1]);
    EXPECT_EQ(Stage(), c.after);
    EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"}));
  }
}

TEST_P(SettingsWindowsTest, TheLeftHandToggleSendsOneCommandAndSavesThenLeavingSavesAgain) {
  Open<InGameSettingsWindow>();
  Settle();
  Tap(view->leftHand);
  // The command is an action entity carrying a LeftHand component, so counting those entities
  // shows that one tap sent one command, and the value shows that it switches the mode on.
  int commands = 0;
  for (ActionEntity* entity : contexts->action().GetEntities())
    if (entity->hasLeftHand()) {
      ++commands;
      EXPECT_TRUE(entity->leftHand()->Value);
    }
  EXPECT_EQ(commands, 1);
  // The toggle saves at once, while the window is still open. Leaving adds the second entry, which
  // must carry the same mode.
  ASSERT_EQ(settings->saved.size(), 1u);
  EXPECT_TRUE(settings->saved[0].LeftHandMode);
  EXPECT_FLOAT_EQ(settings->saved[0].SoundFxVolume, 0.7f);
  // The switch looks like the landscape one and slides its knob over to on.
  auto* knob = view->leftHand->sceneObject().GetComponent<Ui::Framework::ToggleTransition>();
  ASSERT_NE(knob, nullptr);
  EXPECT_TRUE(knob->inTransition());
  // The knob slides over several frames: it is in transition right after the tap and must have
  // arrived within these twelve.
  engine.StepFrames(12);
  EXPECT_FALSE(knob->inTransition());
  EXPECT_TRUE(knob->isOn());
  Leave(false);
  EXPECT_EQ(settings->saved.size(), 2u);
  EXPECT_TRUE(settings->saved[1].LeftHandMode);
}

TEST_P(SettingsWindowsTest, TheRecordsOpenOverTheSettingsWhichStayShown) {
  Open<InGameSettingsWindow>();
  Settle();
  Tap(view->stats);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1", "InGameSettings", "Statistic"}));
  // The statistics leave the settings visible beneath them, whereas the orientation pop-up hides
  // them until it is cancelled.
  EXPECT_TRUE(view->IsShow());
  Tap(Resolve<StatisticView>()->BackButton);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1", "InGameSettings"}));
}

TEST_P(SettingsWindowsTest, ConfirmingTheOrientationKeepsTheBestsDropsTheGameAndReloadsOnce) {
  const bool horizontal = GetParam();
  // Puts a game in progress on disk. The 4:00 and 20 moves belong to the running game and must go,
  // while the bests of 1:30 and 25 moves must survive.
  auto record = std::make_shared<Shell::MovesAndTime>();
  record->Timer = std::make_shared<Utils::Timer>(4, 0);
  record->Moves = 20;
  record->BestTimer = std::make_shared<Utils::Timer>(1, 30);
  record->BestMoves = 25;
  saver->files->SaveTimeMove(record);
  saver->files->SaveCards(std::make_shared<Shell::CardSaveState>());
  saver->AddToOrder({}, {}, {});
  // Deliberately differs from the 0.4 on the slider, so the saved volume reveals which of the two
  // was used.
  settings->settings->MusicVolume = 0.25f;

  Open<InGameSettingsWindow>();
  Settle();
  Tap(view->horizontalButton);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1", "InGameSettings", "Orientation"}));
  EXPECT_FALSE(view->IsShow()) << "a normal window hides the settings";
  auto popUp = Resolve<OrientationPopUpView>();
  EXPECT_FLOAT_EQ(popUp->body->transform().localScale().x, horizontal ? 1.0f : 1.7f);
  Settle();
  Tap(popUp->okButton);
  // The second tap must not repeat anything: one save, one clearing of the moves, one hidden
  // banner and one reload are expected below.
  Tap(popUp->okButton);
  Settle();

  ASSERT_EQ(settings->saved.size(), 1u);
  // The new orientation is the opposite of the current one: the landscape run must store Vertical
  // and turn the screen to Portrait.
  EXPECT_EQ(settings->saved[0].OrientationType,
            horizontal ? Shell::EOrientationType::Vertical : Shell::EOrientationType::Horizontal);
  EXPECT_TRUE(settings->saved[0].MusicOn);
  EXPECT_FLOAT_EQ(settings->saved[0].MusicVolume, 0.4f) << "the volume the slider showed";
  EXPECT_EQ(engine.screen().orientation(),
            horizontal ? Engine::Core::ScreenOrientation::Portrait : Engine::Core::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(log->Count("RemoveAllMoves"), 1);
  EXPECT_EQ(log->Count("Banner Hide"), 1);
  EXPECT_EQ(log->Count("LoadSplashFromGame"), 1);
  // The moves have to be cleared before the splash is loaded.
  EXPECT_LT(log->IndexOf("RemoveAllMoves"), log->IndexOf("LoadSplashFromGame"));
  // Reads the files afresh, as the next start would: no saved cards, no running timer and 0 moves,
  // but both bests intact.
  Shell::SaveGameService files(harness.dataPath());
  EXPECT_EQ(files.GameSaveState(), nullptr);
  auto kept = files.MovesAndTime();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->Timer, nullptr);
  EXPECT_EQ(kept->Moves, 0);
  ASSERT_NE(kept->BestTimer, nullptr);
  EXPECT_EQ(kept->BestTimer->ToString(), "01 : 30");
  EXPECT_EQ(kept->BestMoves, 25);
  EXPECT_EQ(files.WinLoose(), nullptr) << "no defeat is counted";
}

TEST_P(SettingsWindowsTest, CancellingTheOrientationShowsTheSettingsAgainAndTheSwitchFollowsTheSignal) {
  const bool horizontal = GetParam();
  Open<InGameSettingsWindow>();
  Settle();
  Tap(view->horizontalButton);
  // Takes the stage off Pause while the pop-up is open. The Pause seen after cancelling can then
  // only come from the settings being shown again, not from their first opening.
  contexts->game().ReplaceGameStage(EGameStage::Trick);
  Settle();
  Tap(Resolve<OrientationPopUpView>()->cancelButton);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1", "InGameSettings"}));
  EXPECT_EQ(Stage(), EGameStage::Pause) << "shown again, it pauses again";
  EXPECT_EQ(log->Count("LoadSplashFromGame"), 0);
  EXPECT_TRUE(settings->saved.empty());
  EXPECT_EQ(view->horizontalOrientation->isOn(), horizontal);

  // Fired by hand, with no tap on the switch. The switch takes the new value at once, while its
  // knob is still sliding and needs the frames below to arrive.
  container().Bus().Fire(Shell::Signals::SignalToggleOrientationOn{!horizontal});
  EXPECT_EQ(view->horizontalOrientation->isOn(), !horizontal);
  EXPECT_TRUE(view->horizontalTransition->inTransition());
  engine.StepFrames(12);
  EXPECT_FALSE(view->horizontalTransition->inTransition());
  EXPECT_EQ(view->horizontalTransition->isOn(), !horizontal);

  Leave(false);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"})) << "shown again, its buttons work again";
}

INSTANTIATE_TEST_SUITE_P(Orientations, SettingsWindowsTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
