/*
 * Opens each dialog on the headless engine, renders it to a PNG and, for most of them, measures
 * that its panel fits the screen. Each test follows the same path: build a DialogsFixture, attach
 * a Camera to its canvas, register the templates, install the bindings, Start, then Open, Shoot
 * and Back. The templates are registered under the engine before the bindings that use them are
 * installed, and saved data is written before Start. Back matters as much as Open, since a dialog
 * left on the stack stays under the next picture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/data/TableForegroundBase.h"
#include "tests/ui/windows/dialogs/DialogsFixture.h"
#include "model/generated/GameEntity.h"
#include "rules/spades/GameResult.h"
#include "ui/windows/leftover/GamersViewController.h"
#include "ui/windows/leftover/InGameResultViewController.h"
#include "ui/windows/leftover/LeftoverTemplates.h"
#include "ui/windows/leftover/RulesWindow.h"
#include "ui/windows/leftover/WinnerOrLooserWindow.h"
#include "ui/windows/project/ConsentWindow.h"
#include "ui/windows/project/LoadingWindow.h"
#include "ui/windows/project/ProjectTemplates.h"
#include "ui/windows/rate/RateTemplates.h"
#include "ui/windows/score/NewGamePopUpWindow.h"
#include "ui/windows/score/ScoreTemplates.h"
#include "ui/windows/score/ScoreWindow.h"
#include "ui/windows/score/StatisticWindow.h"
#include "ui/windows/settings/InGameSettingsWindow.h"
#include "ui/windows/settings/OrientationPopUpWindow.h"
#include "ui/windows/settings/SettingsTemplates.h"
#include "ui/windows/themes/ThemesTemplates.h"
#include "ui/windows/themes/ThemesWindow.h"
#include "utils/InMemoryPlayerPrefsManager.h"

// Pictures of the dialogs for review, drawn offscreen by the desktop backend on the game's canvas
// (laid out for a landscape screen, matching its width), in both orientations.
namespace {

using namespace DialogsTests;
using namespace Ui::Windows;

// Makes four table sprites of 1024 by 1024, each over a texture that carries only a name and a
// size. The host looks for pictures in its own folder, given in the Camera's options.
std::shared_ptr<Shell::TableForegroundBase> PaintedTables() {
  Shell::TableForegroundBase::SpriteList sprites;
  for (const char* name : {"Table/Green", "Table/Blue", "Table/Red", "Table/Wood"})
    sprites.push_back(std::make_shared<Engine::Core::Sprite>(name, std::make_shared<Engine::Core::Texture>(name, 1024, 1024),
                                                             1024.0f, 1024.0f));
  return std::make_shared<Shell::TableForegroundBase>(std::move(sprites));
}

struct DialogPictures : testing::TestWithParam<bool> {
  // SDL takes the hint when its video part starts, so it must be set before any Camera makes its
  // host.
  static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); }

  // Draws what the fixture's canvas shows after a second of frames.
  struct Camera {
    // Turns the fixture's plain canvas into the game's scaled one and sets the screen's
    // orientation before the host is made. The Camera keeps a reference to the fixture, so it must
    // be declared after it and die first.
    Camera(DialogsFixture& f, bool landscape) : fixture(f) {
      f.canvas.AddComponent<Engine::Ui::CanvasScaler>();
      f.engine.screen().orientation(landscape ? Engine::Core::ScreenOrientation::LandscapeLeft
                                              : Engine::Core::ScreenOrientation::Portrait);
      Engine::Sdl::SdlHostOptions options;
      options.renderDriver = "software";
      options.hidden = true;
      options.portraitWidth = 1080;
      options.portraitHeight = 1920;
      options.pictureFolder = SOLITAIRE_PICTURES_DIR;
      host = std::make_unique<Engine::Sdl::SdlHost>(f.engine, options);
      host->DrawEngineCanvases();
      suffix = landscape ? "-landscape.png" : "-portrait.png";
    }
    // The ASSERTs return from Shoot alone, so a failed picture marks the test as failed while the
    // caller carries on with the next dialog.
    void Shoot(const std::string& name) {
      fixture.engine.StepFrames(31);
      ASSERT_TRUE(host->Render(true));
      ASSERT_TRUE(host->SavePng(std::filesystem::path(SOLITAIRE_TEST_OUTPUT_DIR) / (name + suffix)));
    }
    // The dialog's framed panel lies wholly on the screen, and on a portrait screen it spans most
    // of the screen's width, as it does a third of a landscape one.
    void ExpectFits(const Engine::Core::Component& view) {
      const Engine::Core::Transform* body = view.transform().Find("Body");
      // Without a panel named Body there is nothing to measure, and the return here keeps the next
      // line from using a null pointer.
      ASSERT_NE(body, nullptr);
      // Corner 0 is the lower left and corner 2 the upper right, so these two are enough for both
      // the bounds and the width.
      const auto corners = Engine::Ui::RectTransform::Of(body->sceneObject()).GetWorldCorners();
      const auto& screen = fixture.engine.screen();
      EXPECT_GE(corners[0].x, 0.0f);
      EXPECT_GE(corners[0].y, 0.0f);
      EXPECT_LE(corners[2].x, static_cast<float>(screen.width()));
      EXPECT_LE(corners[2].y, static_cast<float>(screen.height()));
      // With a 1080-wide portrait screen the panel must be about 842 to 994 pixels wide (0.78 to
      // 0.92); with a 1920-wide landscape one, about 461 to 653 (0.24 to 0.34).
      const float share = (corners[2].x - corners[0].x) / static_cast<float>(screen.width());
      // Taken from the screen's real size and not from the test parameter, so the limits follow
      // what the engine actually uses.
      const bool portrait = screen.height() > screen.width();
      EXPECT_GE(share, portrait ? 0.78f : 0.24f);
      EXPECT_LE(share, portrait ? 0.92f : 0.34f);
    }
    DialogsFixture& fixture;
    std::unique_ptr<Engine::Sdl::SdlHost> host;
    std::string suffix;
  };
};

INSTANTIATE_TEST_SUITE_P(Orientations, DialogPictures, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

TEST_P(DialogPictures, DrawTheGameScenesDialogs) {
  const bool landscape = GetParam();
  DialogsFixture f(landscape);
  Camera camera(f, landscape);
  // Checked before anything is drawn: the Camera's constructor cannot report a failed host itself.
  ASSERT_TRUE(camera.host->ok());
  ScoreTemplates::Register(f.engine);
  SettingsTemplates::Register(f.engine);
  ThemesTemplates::Register(f.engine);
  RateTemplates::Register(f.engine);
  // Adds to the fixture's own bindings, which already hold the services and the Hud window. The
  // lambda refers to locals of this test, so it must run while they are alive, as it does with
  // Start in the same body.
  f.Install([&](Engine::Di::DiContainer& c) {
    c.Bind<Shell::ICardsBase>().FromInstance(std::make_shared<NamedCardBacks>(std::vector<std::string>{"Cards/Backs/Blue", "Cards/Backs/Red", "Cards/Backs/Green", "Cards/Backs/Black"}));
    c.Bind<Shell::ITableForegroundBase>().FromInstance(PaintedTables());
    ScoreTemplates::Bind(c, &f.canvas.transform(), landscape);
    SettingsTemplates::Bind(c, &f.canvas.transform());
    ThemesTemplates::Bind(c, &f.canvas.transform());
    RateTemplates::Bind(c, &f.canvas.transform());
  });
  // Sample results for the statistics and score dialogs: the current game is worse than the best
  // in both respects, 87 moves against 74 and a timer of (2, 5) against (1, 48), so the two sets
  // can be told apart in the picture.
  auto record = std::make_shared<Shell::MovesAndTime>();
  record->Timer = std::make_shared<Utils::Timer>(2, 5);
  record->Moves = 87;
  record->BestTimer = std::make_shared<Utils::Timer>(1, 48);
  record->BestMoves = 74;
  // Goes straight to the file-backed service, past the recording saver, while the win and loss
  // counts on the next line go through the recorder.
  f.saver->files->SaveTimeMove(record);
  f.saver->SaveWinLoose(12, 5);
  // Counted from zero, index 1 is the red card back in the list bound above, and index 3 is
  // Table/Wood, the last of the four tables. Both must stay below four.
  f.settings->settings->CardBackTextureIndex = 1;
  f.settings->settings->TableForegroundIndex = 3;
  f.Start();
  // The bottom of the window stack: each Back below returns to this window or to a dialog over it.
  f.Open<Hud>();
  f.contexts->game().SetGameStage(EGameStage::Trick);

  f.Open<InGameSettingsWindow>();
  camera.Shoot("settings");
  camera.ExpectFits(*f.Resolve<InGameSettingsView>());
  f.Open<StatisticWindow>();
  camera.Shoot("statistics");
  camera.ExpectFits(*f.Resolve<StatisticView>());
  // Leaves the statistics and brings the settings to the top again; the tap that follows lands on
  // whatever is topmost, so it needs the settings uncovered.
  f.Back();
  f.Tap(f.Resolve<InGameSettingsView>()->horizontalButton);
  camera.Shoot("orientation");
  camera.ExpectFits(*f.Resolve<OrientationPopUpView>());
  // Two steps back: the first closes the orientation popup, the second the settings, which leaves
  // only the Hud for the next dialog.
  f.Back();
  f.Back();
  f.Open<NewGamePopUpWindow>();
  camera.Shoot("newgame");
  camera.ExpectFits(*f.Resolve<NewGamePopUpView>());
  f.Back();
  f.Open<ScoreWindow>();
  camera.Shoot("score");
  f.Back();
  f.Open<ThemesWindow>();
  camera.Shoot("themes");
  camera.ExpectFits(*f.Resolve<ThemesView>());
  f.Back();
  f.Open<RateAppWindow>();
  camera.Shoot("rate");
  camera.ExpectFits(*f.Resolve<RateAppView>());
}

TEST_P(DialogPictures, DrawTheProjectWideWindows) {
  const bool landscape = GetParam();
  // The Project layer is handed to the fixture, which uses it both for the installed window
  // framework and for each Open, so the two cannot drift apart.
  DialogsFixture f(landscape, Ui::Framework::EWindowLayer::Project);
  Camera camera(f, landscape);
  ASSERT_TRUE(camera.host->ok());
  ProjectTemplates::Register(f.engine);
  // Consent is kept in memory, so no answer stored by an earlier run can reach this one.
  auto consent = std::make_shared<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper>(
      std::make_shared<Utils::InMemoryPlayerPrefsManager>());
  f.Install([&](Engine::Di::DiContainer& c) {
    c.Bind<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper>().FromInstance(consent);
    ProjectTemplates::Bind(c, &f.canvas.transform());
  });
  f.Start();
  f.Open<LoadingWindow>();
  camera.Shoot("loading");
  // Opened straight over the loading window, with no Back between them.
  f.Open<ConsentWindow>();
  camera.Shoot("consent");
  camera.ExpectFits(*f.Resolve<ConsentView>());
}

// The trick game's screens, which no scene of the solitaire binds: the badges of four gamers (one
// of them on turn) with the team score over them, then the rules and the end banner.
TEST_P(DialogPictures, DrawTheTrickGamesScreens) {
  const bool landscape = GetParam();
  DialogsFixture f(landscape);
  // The badges hear of their gamers' end through the game's shared contexts.
  Contexts::sharedInstance().Reset();
  // Puts the shared contexts in place of the fixture's private ones, with an empty deleter because
  // nobody may delete the singleton. It must happen before Start: the fixture's installer reads
  // this member through its this pointer when it runs.
  f.contexts = std::shared_ptr<Contexts>(&Contexts::sharedInstance(), [](Contexts*) {});
  Camera camera(f, landscape);
  ASSERT_TRUE(camera.host->ok());
  LeftoverTemplates::Register(f.engine);
  f.Install([&](Engine::Di::DiContainer& c) { LeftoverTemplates::Bind(c, &f.canvas.transform()); });
  f.Start();
  f.Open<Hud>();
  GameContext& game = f.contexts->game();
  struct Seat {
    ETeamType team;
    const char* name;
    int tricks;
    bool playing;
  };
  // The seats alternate between the two teams, and Bob alone is marked as playing. Dee's zero
  // tricks put the lowest count in the picture as well.
  for (const Seat& seat : {Seat{ETeamType::Blue, "Ann", 3, false}, Seat{ETeamType::Red, "Bob", 1, true},
                           Seat{ETeamType::Blue, "You", 2, false}, Seat{ETeamType::Red, "Dee", 0, false}}) {
    GameEntity* gamer = game.CreateEntity();
    gamer->isGamer(true);
    gamer->AddTeam(seat.team);
    gamer->AddName(seat.name);
    gamer->AddHandMade(seat.tricks);
    gamer->isPlaying(seat.playing);
  }
  // Each team's score is a separate object behind a pointer, so both have to be created before
  // their points and bags are filled in.
  auto result = std::make_shared<Core::Spades::Score::GameResult>();
  result->FriendlyTeamGameTotalScore = std::make_shared<Core::Spades::Score::TeamGameTotalScore>();
  result->FriendlyTeamGameTotalScore->GamePoints = 214;
  result->FriendlyTeamGameTotalScore->GameBags = 4;
  result->OppositeTeamGameTotalScore = std::make_shared<Core::Spades::Score::TeamGameTotalScore>();
  result->OppositeTeamGameTotalScore->GamePoints = 187;
  result->OppositeTeamGameTotalScore->GameBags = 9;
  result->TotalGameResult = Core::Spades::Score::ETotalGameResultType::PlayerWins;
  game.SetGameResult(result);
  auto gamers = f.Resolve<GamersViewController>();
  auto score = f.Resolve<InGameResultViewController>();
  // Initialize comes after the gamers and the result are in the context, so the controllers find a
  // full table. The cast calls it through the interface the game itself uses.
  static_cast<Utils::IUiInitializable&>(*gamers).Initialize();
  score->Initialize();
  // These two controllers are driven directly and not through an opened window. SetState gives the
  // new state and ProcessState carries it out, so the pair must stay together and in this order.
  for (Ui::Framework::IUiController* controller : {static_cast<Ui::Framework::IUiController*>(gamers.get()),
                                                   static_cast<Ui::Framework::IUiController*>(score.get())}) {
    controller->SetState({true, false, 0});
    controller->ProcessState();
  }
  camera.Shoot("trick-gamers");
  f.Open<RulesWindow>();
  camera.Shoot("trick-rules");
  f.Back();
  f.Open<WinnerOrLooserWindow>();
  camera.Shoot("trick-banner");
  // The container goes first because its bindings point into the shared contexts; only then are
  // those emptied for the next test.
  f.context.Dispose();
  Contexts::sharedInstance().Reset();
}

}  // namespace
