/*
 * Checks the rate pop-up, the consent question and the loading screen in both orientations. The
 * rate tests follow the game stage, which the pop-up pauses and resumes, together with the window
 * list, the event log and the opened URLs. The consent test follows an answer from the button to
 * the stored value and to the subscribers. Both fixtures register templates, install bindings and
 * start the scene, in that order, before any view is resolved.
 */
#include <gtest/gtest.h>

#include "tests/ui/windows/dialogs/DialogsFixture.h"
#include "ui/windows/project/ConsentWindow.h"
#include "ui/windows/project/LoadingWindow.h"
#include "ui/windows/project/ProjectTemplates.h"
#include "ui/windows/rate/RateTemplates.h"
#include "ui/windows/settings/InGameSettingsWindow.h"
#include "ui/windows/settings/SettingsTemplates.h"
#include "ui/windows/score/ScoreTemplates.h"
#include "utils/InMemoryPlayerPrefsManager.h"

namespace {

using namespace DialogsTests;
using namespace Ui::Windows;

struct RateAppTest : testing::TestWithParam<bool>, DialogsFixture {
  RateAppTest() : DialogsFixture(GetParam()) {
    RateTemplates::Register(engine);
    // The settings are set up here as well because one test opens them on top of the pop-up.
    SettingsTemplates::Register(engine);
    ScoreTemplates::Register(engine);
    Install([this](Engine::Di::DiContainer& c) {
      // The URL given here is the one the star test expects to be opened.
      RateTemplates::Bind(c, &canvas.transform(), std::make_shared<RateAppSettings>(RateAppSettings{"https://store.test/klondike"}));
      SettingsTemplates::Bind(c, &canvas.transform());
      ScoreTemplates::Bind(c, &canvas.transform(), GetParam());
    });
    Start();
    Open<Hud>();
    view = Resolve<RateAppView>();
  }
  // Reads through the component, so it may only be called once a stage has been set; the first
  // test asks hasGameStage instead.
  EGameStage Stage() { return contexts->game().gameStage()->Value; }
  std::shared_ptr<RateAppView> view;
};

TEST_P(RateAppTest, AStarBeforeTheStageExistedStillResumesPlayAndOpensTheStore) {
  Open<RateAppWindow>();
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1", "RateApp"}));
  EXPECT_FALSE(contexts->game().hasGameStage()) << "no pause is written without a stage";
  // The pop-up keeps its size in landscape and is enlarged 1.8 times in portrait.
  EXPECT_FLOAT_EQ(view->transform().localScale().x, GetParam() ? 1.0f : 1.8f);
  contexts->game().SetGameStage(EGameStage::DealCards);
  Settle();
  Tap(view->RateAppButton4);
  // The first star has already closed the pop-up, so the second must count for nothing: one URL
  // and one log entry.
  Tap(view->RateAppButton5);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"}));
  EXPECT_EQ(engine.application().openedUrls(), (std::vector<std::string>{"https://store.test/klondike"}));
  EXPECT_EQ(log->Count("rate_app 4"), 1);
  EXPECT_EQ(log->Count("rate_app 5"), 0);
  // The stage was DealCards before the tap. Closing writes Trick and does not bring the earlier
  // stage back.
  EXPECT_EQ(Stage(), EGameStage::Trick);
}

TEST_P(RateAppTest, SettingsLeftOverItKeepThePauseAndClosingResumesPlay) {
  contexts->game().SetGameStage(EGameStage::DealCards);
  Open<RateAppWindow>();
  EXPECT_EQ(Stage(), EGameStage::Pause);
  Open<InGameSettingsWindow>();
  Settle();
  Tap(Resolve<InGameSettingsView>()->exit);
  Settle();
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1", "RateApp"}));
  EXPECT_EQ(Stage(), EGameStage::Pause) << "the pop-up, shown again, keeps the game paused";
  Settle();
  Tap(view->CloseRateAppWindowButton);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"W1"}));
  EXPECT_EQ(log->Count("close_rate_app"), 1);
  EXPECT_EQ(Stage(), EGameStage::Trick);
  // Closing without a star must not open the store.
  EXPECT_TRUE(engine.application().openedUrls().empty());
}

INSTANTIATE_TEST_SUITE_P(Orientations, RateAppTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Landscape" : "Portrait"; });

// The project-wide windows on the Project layer.
struct ProjectWindowsTest : testing::TestWithParam<bool>, DialogsFixture {
  // No Hud is opened in this fixture, so the window list is empty again once a project window
  // closes.
  ProjectWindowsTest() : DialogsFixture(GetParam(), Ui::Framework::EWindowLayer::Project) {
    ProjectTemplates::Register(engine);
    Install([this](Engine::Di::DiContainer& c) {
      // The container gets the fixture's own consent object, so the tests can read directly what
      // the window stored.
      c.Bind<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper>().FromInstance(consent);
      ProjectTemplates::Bind(c, &canvas.transform());
    });
    Start();
    subscription = consent->OnComplete().Subscribe([this](const bool& accepted) { answers.push_back(accepted); });
  }
  // Must stay declared before consent, whose initializer takes it as an argument.
  std::shared_ptr<Utils::InMemoryPlayerPrefsManager> prefs = std::make_shared<Utils::InMemoryPlayerPrefsManager>();
  std::shared_ptr<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper> consent =
      std::make_shared<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper>(prefs);
  // Collects the published answers in order.
  std::vector<bool> answers;
  Engine::Rx::DisposablePtr subscription;
};

TEST_P(ProjectWindowsTest, EitherConsentAnswerIsStoredPublishedAndClosesTheQuestion) {
  auto view = Resolve<ConsentView>();
  // The refusal comes second, so it also shows that a stored acceptance can be overwritten.
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accept" : "refuse");
    Open<ConsentWindow>();
    EXPECT_EQ(Windows(), (std::vector<std::string>{"Consent"}));
    EXPECT_FLOAT_EQ(view->transform().localScale().x, GetParam() ? 1.0f : 2.2f);
    Settle();
    Tap(accept ? view->ButtonAccept : view->ButtonCancel);
    // The opposite button is tapped after the question has closed and must not change the answer.
    Tap(accept ? view->ButtonCancel : view->ButtonAccept);
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(consent->Accepted(), accept);
    EXPECT_EQ(answers.back(), accept);
  }
  // Four taps were made but only two answers may be published; checking back() alone would miss a
  // repeated one.
  EXPECT_EQ(answers.size(), 2u);
}

TEST_P(ProjectWindowsTest, TheLoadingScreenShowsItsCaptionAndBar) {
  Open<LoadingWindow>();
  auto view = Resolve<LoadingView>();
  EXPECT_TRUE(view->IsShow());
  EXPECT_EQ(view->TextLoading->text(), "LOADING...");
  // Only the presence of the bar is checked, not its progress.
  EXPECT_NE(view->LoadingProgressSlider, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ProjectWindowsTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
