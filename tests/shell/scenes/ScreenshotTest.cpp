// The game as a player sees it, drawn by the desktop backend offscreen: the splash, the tutorial
// of a first start and a dealt table in both orientations, written to <build>/screenshots.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/SdlHost.h"
#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "model/ContextsExtensions.h"
#include "shell/save/ISaverGameService.h"
#include "ui/framework/WindowState.h"
#include "ui/windows/project/ConsentWindow.h"
#include "ui/windows/tutorial/TutorialWindow.h"
#include "tests/shell/scenes/GameFixture.h"

namespace SceneTests {
namespace {

struct Screen {
    explicit Screen(GameFixture::Setup setup) : game(setup) {
        if (std::getenv("DISPLAY") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        Engine::Sdl::SdlHostOptions options;
        options.pictureFolder = SOLITAIRE_PICTURES_DIR;
        options.hidden = true;
        options.renderDriver = "software";  // the GPU drivers keep memory of their own past exit
        host = std::make_unique<Engine::Sdl::SdlHost>(game.engine(), options);
        host->DrawEngineCanvases();
        game.Start();
    }
    ~Screen() {
        game.Stop();
        host.reset();
    }
    // Frames drawn as the host draws them, until done (or the watchdog).
    bool DrawUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            host->PumpEvents();
            game.Frames(1);
            host->Render();
        }
        return done();
    }
    void Save(const std::string& name) {
        host->Render(true);
        std::filesystem::create_directories(SOLITAIRE_SCREENSHOT_DIR);
        ASSERT_TRUE(host->SavePng(std::filesystem::path(SOLITAIRE_SCREENSHOT_DIR) / (name + ".png")));
    }

    GameFixture game;
    std::unique_ptr<Engine::Sdl::SdlHost> host;
};

// From nothing: the consent question and the tutorial answered by taps where their layout puts
// their buttons, then a deal.
TEST(Screenshots, AFirstStartAsksForConsentTeachesAndDeals) {
    Screen screen({.consentStored = false, .firstStart = true});
    ASSERT_TRUE(screen.host->ok());
    auto consent = screen.game.Resolve<Ui::Windows::ConsentView>();
    ASSERT_TRUE(screen.DrawUntil([&] { return consent->sceneObject().activeInHierarchy(); }, 100));
    screen.DrawUntil([] { return false; }, 20);  // its entrance
    screen.Save("Consent");
    screen.game.TapOn(consent->ButtonAccept->sceneObject());
    ASSERT_TRUE(screen.DrawUntil([&] {
        auto* view = screen.game.Splash();
        return view != nullptr && view->progressBar->value() >= 0.5f;
    }, 400));
    EXPECT_EQ(screen.game.Resolve<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper>()->Accepted(), std::optional<bool>(true));
    screen.Save("Splash");
    ASSERT_TRUE(screen.DrawUntil([&] { return screen.game.Scene(Shell::SceneNames::GameContext) != nullptr; }, 400));
    auto tutorial = screen.game.ResolveInGame<Ui::Windows::TutorialView>();
    ASSERT_TRUE(screen.DrawUntil([&] { return tutorial->sceneObject().activeInHierarchy(); }, 60));
    screen.DrawUntil([] { return false; }, 30);
    screen.Save("Tutorial");
    screen.game.TapOn(tutorial->play->sceneObject());
    ASSERT_TRUE(screen.DrawUntil([&] { return screen.game.DealtCards() == 52 && screen.game.TableAtRest(); }, 30 * 30));
    EXPECT_FALSE(screen.game.Resolve<Shell::IPlayerSettingsService>()->Settings()->FirstStart);
}

// The splash in both orientations: the logo of its first frames, then the bar filling under it.
TEST(Screenshots, TheSplashInBothOrientations) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        Screen screen({.landscape = landscape});
        ASSERT_TRUE(screen.host->ok());
        ASSERT_TRUE(screen.DrawUntil([&] { return screen.game.Splash() != nullptr; }, 10));
        auto* view = screen.game.Splash();
        screen.DrawUntil([] { return false; }, 20);
        ASSERT_TRUE(view->Logo->activeInHierarchy());
        const std::string suffix = landscape ? "Landscape" : "Portrait";
        screen.Save("SplashLogo" + suffix);
        ASSERT_TRUE(screen.DrawUntil([&] { return view->progressBar->value() >= 0.5f; }, 400));
        screen.Save("SplashLoading" + suffix);
    }
}

TEST(Screenshots, DealtTableInBothOrientations) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        Screen screen({.landscape = landscape});
        ASSERT_TRUE(screen.host->ok());
        ASSERT_TRUE(screen.DrawUntil([&] { return screen.game.DealtCards() == 52 && screen.game.TableAtRest(); }, 30 * 30));
        screen.Save(landscape ? "TableLandscape" : "TablePortrait");
    }
}

// The win screen after the last card of a game, as the player sees it.
TEST(Screenshots, AWonGamesScoreWindow) {
    {
        GameFixture prepare({});
        prepare.Start();
        ASSERT_TRUE(prepare.UntilDealt());
        auto saver = prepare.Resolve<Shell::ISaverGameService>();
        saver->SaveCards(OneMoveFromTheWin(Contexts::sharedInstance().game()));
        saver->Flush();
        // The next start reads the same data folder.
        std::filesystem::copy(prepare.engine().application().persistentDataPath(), std::filesystem::path(SOLITAIRE_SCREENSHOT_DIR) / "won-data",
                              std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    }
    Screen screen({});
    std::filesystem::copy(std::filesystem::path(SOLITAIRE_SCREENSHOT_DIR) / "won-data", screen.game.engine().application().persistentDataPath(),
                          std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(std::filesystem::path(SOLITAIRE_SCREENSHOT_DIR) / "won-data");
    ASSERT_TRUE(screen.DrawUntil([&] { return screen.game.DealtCards() == 52 && screen.game.TableAtRest(); }, 30 * 30));
    ASSERT_NE(screen.game.TapCard(Core::Cards::CardKey{Core::Cards::ECardSuit::Spades, Core::Cards::ECardRank::K}), nullptr);
    auto state = screen.game.ResolveInGame<Ui::Framework::WindowState>();
    ASSERT_TRUE(screen.DrawUntil([&] { return state->CurrentWindowName() == "Score"; }, 10 * 30));
    screen.DrawUntil([] { return false; }, 30);
    screen.Save("ScoreWindow");
}

}  // namespace
}  // namespace SceneTests
