/*
 * Renders three HUD scenes to PNG files, once per orientation, through a hidden SDL host with the
 * software renderer. The fixture supplies the windows, signals open them, and the shoot helper
 * lets frames pass before it renders and saves. The windows are opened one after another on the
 * same layer without going back, so the order of the steps decides what each picture shows. The
 * test checks that rendering and saving succeed, not what the pictures look like.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "engine/sdl/SdlHost.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/GameSignals.h"
#include "tests/ui/windows/HudFixture.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/windows/hud/GameHudWindow.h"
#include "ui/windows/notices/CantUseWindow.h"
#include "ui/windows/toppanel/TopPanelWindow.h"
#include "ui/windows/tutorial/TutorialWindow.h"

// Pictures of the windows for review, drawn offscreen by the desktop backend: the HUD with its
// bar raised and the auto-collect offer, the tutorial, and the can't-use notice over the HUD,
// in both orientations.
namespace UiWindowsTests {
namespace {

using Ui::Framework::EWindowLayer;
using Ui::Framework::SignalExtensions;

struct WindowPictures : testing::TestWithParam<bool> {
  // SDL reads the driver hint when its video part starts, so it is set before the first SdlHost is
  // made.
  static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); }
};

INSTANTIATE_TEST_SUITE_P(Orientations, WindowPictures, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

TEST_P(WindowPictures, DrawTheHudTheTutorialAndTheNotice) {
  const bool landscape = GetParam();
  HudFixture hud(landscape);
  // The game's canvas: laid out for a landscape screen, matching its width.
  hud.canvas->AddComponent<Engine::Ui::CanvasScaler>();
  hud.engine().screen().orientation(landscape ? Engine::Core::ScreenOrientation::LandscapeLeft
                                              : Engine::Core::ScreenOrientation::Portrait);
  Engine::Sdl::SdlHostOptions options;
  options.renderDriver = "software";
  options.hidden = true;
  options.portraitWidth = 1080;
  options.portraitHeight = 1920;
  options.pictureFolder = SOLITAIRE_PICTURES_DIR;
  // Declared after hud, so the host is destroyed before the engine it draws.
  Engine::Sdl::SdlHost host(hud.engine(), options);
  ASSERT_TRUE(host.ok());
  host.DrawEngineCanvases();
  // Set before Start, so the counts are in place when the menu is first built.
  hud.playerSettings->settings->StickCount = 2;
  hud.playerSettings->settings->ShuffleCount = 1;
  hud.Start();
  const std::string suffix = landscape ? "-landscape.png" : "-portrait.png";
  const auto out = std::filesystem::path(SOLITAIRE_TEST_OUTPUT_DIR);
  // An ASSERT inside the lambda leaves only the lambda: a failed picture fails the test, but the
  // later pictures are still attempted.
  const auto shoot = [&](const std::string& name) {
    // Thirty frames give the slides and fades time to end before the picture is taken.
    hud.Frames(30);
    ASSERT_TRUE(host.Render(true));
    ASSERT_TRUE(host.SavePng(out / (name + suffix)));
  };

  GameEntity* score = Contexts::sharedInstance().game().CreateEntity();
  score->AddTimer(std::make_shared<::Utils::Timer>(12, 34));
  score->AddMoves(56);
  // The top panel is not among the container's own initializables, so it is initialized by hand,
  // once the score entity exists.
  hud.Resolve<Ui::Windows::TopPanelViewController>()->Initialize();
  hud.Resolve<Ui::Windows::TopPanelView>()->OnMoves(score, 56);
  SignalExtensions::OpenWindow<Ui::Windows::TutorialWindow>(hud.bus(), EWindowLayer::Local);
  shoot("tutorial");
  SignalExtensions::OpenWindow<Ui::Windows::GameHudWindow>(hud.bus(), EWindowLayer::Local);
  hud.bus().Fire(Shell::Signals::SignalOpenInGameMenu{});
  hud.bus().Fire(Shell::Signals::SignalOpenAutoCollectButton{true});
  shoot("hud");
  SignalExtensions::OpenWindow<Ui::Windows::CantUseWindow>(hud.bus(), EWindowLayer::Local);
  shoot("cantuse");
}

}  // namespace
}  // namespace UiWindowsTests
