/*
 * Drives the whole game frame by frame through GameFixture and checks what a player would notice:
 * splash timing, scene changes, saved tables, windows and a win. A test builds a fixture, calls
 * Start, then advances frames until a scene, a deal or a window shows up, with a frame limit so
 * that a hang becomes a failure. Resolve reads services that outlive a scene change, while
 * ResolveInGame reads the game scene's own, so it needs that scene loaded first. Tables are read
 * from the shared Contexts instance, which the tests fetch again after a Restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "shell/save/ISaverGameService.h"
#include "engine/ui/Slider.h"
#include "analytics/IFirebaseHandler.h"
#include "analytics/backend/QarAnalytics.h"
#include "analytics/sinks/Facebook.h"
#include "model/ContextsExtensions.h"
#include "rules/systems/ITimeProvider.h"
#include "shell/scenes/SplashView.h"
#include "tests/shell/scenes/GameFixture.h"
#include "tests/support/analytics/RecordingAnalyticsSdks.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/framework/WindowState.h"
#include "ui/windows/notices/CantUseWindow.h"
#include "ui/windows/rate/RateAppWindow.h"
#include "ui/windows/score/NewGamePopUpWindow.h"
#include "ui/windows/score/ScoreWindow.h"
#include "ui/windows/score/StatisticWindow.h"
#include "ui/windows/settings/InGameSettingsWindow.h"
#include "ui/windows/settings/OrientationPopUpWindow.h"
#include "ui/windows/themes/ThemesWindow.h"

namespace SceneTests {
namespace {

using Shell::SceneNames;

// Frames from the splash scene's start to the game scene's container: the 50-frame wait, the
// 250 frames of the bar, the frame that finds it full, and the load completing at the next frame.
constexpr int SplashToGameFrames = 50 + 250 + 1 + 1;

// Each card's pile and face, in card order.
std::vector<std::pair<int, bool>> TableOf(GameContext& table) {
    std::vector<std::pair<int, bool>> cards;
    // Suits 0 to 3 and ranks 2 to 14 give 4 * 13 = 52 entries in a fixed order, so two results can
    // be compared position by position.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank) {
            GameEntity* card = ContextsExtensions::GetEntityWithCardKey(
                table, Core::Cards::CardKey{static_cast<Core::Cards::ECardSuit>(suit), static_cast<Core::Cards::ECardRank>(rank)});
            // One missing card empties the whole result, so a partly built table can't pass for a
            // full one. Callers must check the size, since two empty results compare equal.
            if (card == nullptr) return {};
            // Stores plain values, not entity pointers, so a result stays usable after the table
            // it came from is gone.
            cards.emplace_back(card->owner()->Uid.GetHashCode(), card->isFrontUp());
        }
    return cards;
}

TEST(SceneFlow, AStoredAnswerLoadsTheGameOnTheFrameAfterTheBarIsFull) {
    GameFixture game({});
    game.Start();
    ASSERT_TRUE(game.FramesUntil([&] { return game.Scene("SplashContext") != nullptr; }, 5));
    // The count starts once the splash container exists, which leaves the frames spent getting
    // there out of the total.
    const int splash = game.frame();
    ASSERT_TRUE(game.FramesUntil([&] { return game.Scene(SceneNames::GameContext) != nullptr; }, 400));
    // An exact count: 50 + 250 + 1 + 1 = 302 frames. One frame more or less in the wait, the bar
    // or the load fails here, while the limit of 400 above only bounds a hang.
    EXPECT_EQ(game.frame() - splash, SplashToGameFrames);
    // Four frames later the splash is gone and the game is the active scene.
    game.Frames(6);
    EXPECT_FALSE(game.engine().scenes().GetSceneByName(SceneNames::Splash).IsValid());
    EXPECT_EQ(game.engine().scenes().GetActiveScene().name(), SceneNames::Game);
    EXPECT_FLOAT_EQ(game.Resolve<Shell::ISceneLoadingManager>()->GetProgress(), 0.75f);
}

TEST(SceneFlow, WithoutAnAnswerTheBarWaitsForTheConsentQuestion) {
    GameFixture game({.consentStored = false});
    game.Start();
    // 400 frames is well past the 302 a stored answer needs, so a game scene still absent here
    // means the splash is held by the question and not merely slow.
    game.Frames(400);
    EXPECT_EQ(game.Scene(SceneNames::GameContext), nullptr);
    auto* view = game.Splash();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->LoadingRoot->activeSelf());
    EXPECT_TRUE(view->Logo->activeSelf());
    // A refusal is an answer too.
    game.Resolve<Ads::Appodeal::PlayerPrefsAppodealConsentWrapper>()->SetAccept(false);
    // Answered between frames: as in the input phase of the next one.
    const int answered = game.frame() + 1;
    ASSERT_TRUE(game.FramesUntil([&] { return game.Scene(SceneNames::GameContext) != nullptr; }, 400));
    // The 50-frame wait ran out during the 400 frames above, so the answer leaves only the bar and
    // the load: 250 + 1 + 1 = 252 frames.
    EXPECT_EQ(game.frame() - answered, 250 + 1 + 1);
}

TEST(SceneFlow, PortraitScalesTheSplashUpAndLandscapeKeepsIt) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        // Built inside the loop so that each orientation gets a start of its own, with no scale
        // carried over from the previous pass.
        GameFixture game({.landscape = landscape});
        game.Start();
        game.Frames(2);
        auto* view = game.Splash();
        ASSERT_NE(view, nullptr);
        auto* logo = view->Logo;
        auto* loading = view->LoadingRoot;
        // In portrait the logo and the loading group grow by different factors, 2.5 and 1.7, so
        // each is checked separately. In landscape both stay at 1.
        EXPECT_FLOAT_EQ(logo->transform().localScale().x, landscape ? 1.0f : 2.5f);
        EXPECT_FLOAT_EQ(loading->transform().localScale().x, landscape ? 1.0f : 1.7f);
        EXPECT_EQ(game.engine().screen().orientation(),
                  landscape ? Engine::Core::ScreenOrientation::LandscapeLeft : Engine::Core::ScreenOrientation::Portrait);
    }
}

TEST(Composition, TheRulesReadTheScenesTimeProviderAndDealATable) {
    GameFixture game({});
    game.Start();
    ASSERT_TRUE(game.UntilDealt());
    auto sceneClock = game.ResolveInGame<Ecs::ITimeProvider>();
    // The game scene must supply its own clock. If its container fell back to the outer binding,
    // both calls would give the same object.
    EXPECT_NE(sceneClock, game.Resolve<Ecs::ITimeProvider>());
    // The autosave writes the table within its two seconds.
    const auto cards = game.engine().application().persistentDataPath() / "Cards";
    // 90 frames are three seconds at 30 frames a second, which leaves a second of slack over the
    // two-second autosave.
    EXPECT_TRUE(game.FramesUntil([&] { return std::filesystem::exists(cards); }, 3 * 30));
}

TEST(Composition, AGameLeftIsResumedWhereItWas) {
    GameFixture game({});
    game.Start();
    ASSERT_TRUE(game.UntilDealt());
    game.Frames(3 * 30);
    const auto cards = game.engine().application().persistentDataPath() / "Cards";
    ASSERT_TRUE(std::filesystem::exists(cards));
    // Taken before Restart, because the shared context is then filled again by the next run.
    const auto before = TableOf(Contexts::sharedInstance().game());
    game.Restart();
    ASSERT_TRUE(game.UntilDealt());
    const auto after = TableOf(Contexts::sharedInstance().game());
    // Guards the comparison below: if both tables came back empty they would be equal and the test
    // would prove nothing.
    ASSERT_EQ(before.size(), 52u);
    EXPECT_EQ(before, after);
}

TEST(Composition, TheOrientationReloadGoesThroughTheSplashAndBuildsTheGameAgain) {
    GameFixture game({});
    game.Start();
    ASSERT_TRUE(game.UntilDealt());
    // Kept from before the reload, to be compared by identity with what the same calls return
    // after it.
    auto logger = game.Resolve<Analytics::IFirebaseHandler>();
    auto backend = game.Resolve<Analytics::Backend::IQarAnalytics>();
    auto settings = game.Resolve<Shell::IPlayerSettingsService>()->Settings();
    settings->OrientationType = Shell::EOrientationType::Horizontal;
    // Saved before the splash is loaded, since the new orientation is expected as soon as the
    // splash is up again.
    game.Resolve<Shell::IPlayerSettingsService>()->SaveSettings(settings);
    game.Resolve<Shell::ISceneLoadingManager>()->LoadSplashFromGame();
    // Waits for the old game scene to go first. Otherwise the later wait for a deal could be met
    // by the table that is about to be torn down.
    ASSERT_TRUE(game.FramesUntil([&] { return game.Scene(SceneNames::GameContext) == nullptr; }, 10));
    ASSERT_TRUE(game.FramesUntil([&] { return game.Scene("SplashContext") != nullptr; }, 10));
    EXPECT_EQ(game.engine().screen().orientation(), Engine::Core::ScreenOrientation::LandscapeLeft);
    // A larger limit than the default: 400 frames for the second splash, which needs about 302,
    // plus 30 * 30 = 900 for the deal.
    ASSERT_TRUE(game.UntilDealt(400 + 30 * 30));
    EXPECT_EQ(game.Resolve<Analytics::IFirebaseHandler>(), logger);
    // One backend client for the run: the splash's second start made none.
    EXPECT_EQ(game.Resolve<Analytics::Backend::IQarAnalytics>(), backend);
    EXPECT_NE(Analytics::Backend::QarAnalytics::Instance(), nullptr);
    EXPECT_EQ(game.engine().scenes().sceneCount(), 2);  // the untitled start scene and the game
}

// The social service starts with the run and activates the app at each resume; the splash's second
// start at the orientation reload does not start it again.
TEST(Composition, TheSocialServiceStartsOnceARunAndNotAgainAtTheOrientationReload) {
    auto sdk = std::make_shared<AnalyticsSupport::RecordingFacebookSdk>();
    GameFixture game({.outsideServices = {.firebase = nullptr, .appsFlyer = nullptr, .facebook = sdk}});
    game.Start();
    // Checked before FinishInit, so it also shows that the app isn't activated while the SDK is
    // still initialising.
    EXPECT_EQ(sdk->calls, std::vector<std::string>{"Init"});
    sdk->FinishInit();
    ASSERT_TRUE(game.UntilDealt());
    auto facebook = game.Resolve<Analytics::IFacebook>();
    // One pause and resume, which accounts for one of the two ActivateApp calls expected at the
    // end.
    game.engine().SetApplicationPaused(true);
    game.engine().SetApplicationPaused(false);
    auto settings = game.Resolve<Shell::IPlayerSettingsService>()->Settings();
    settings->OrientationType = Shell::EOrientationType::Horizontal;
    game.Resolve<Shell::IPlayerSettingsService>()->SaveSettings(settings);
    game.Resolve<Shell::ISceneLoadingManager>()->LoadSplashFromGame();
    ASSERT_TRUE(game.FramesUntil([&] { return game.Scene(SceneNames::GameContext) == nullptr; }, 10));
    ASSERT_TRUE(game.UntilDealt(400 + 30 * 30));
    // The whole call list is compared, so a second Init or an extra activation caused by the
    // reload would fail it.
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"Init", "ActivateApp", "ActivateApp"}));
    EXPECT_EQ(game.Resolve<Analytics::IFacebook>(), facebook);
}

// Every window the game scene binds opens over the HUD by its signal and closes back to it.
TEST(Composition, EveryGameWindowOpensAndClosesBackToTheHud) {
    using namespace Ui::Windows;
    using Ui::Framework::EWindowLayer;
    using Ui::Framework::SignalExtensions;
    GameFixture game({});
    game.Start();
    ASSERT_TRUE(game.UntilDealt());
    auto state = game.ResolveInGame<Ui::Framework::WindowState>();
    ASSERT_EQ(state->CurrentWindowName(), "GameHud");
    auto& bus = game.Scene(SceneNames::GameContext)->Container().Bus();
    // The window type is a template argument of OpenWindow, so each row wraps its call in a
    // function to let one loop run them all. The name only labels failures.
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const std::vector<Case> cases{
        {"NewGamePopUp", [&] { SignalExtensions::OpenWindow<NewGamePopUpWindow>(bus, EWindowLayer::Local); }},
        {"CantUse", [&] { SignalExtensions::OpenWindow<CantUseWindow>(bus, EWindowLayer::Local); }},
        {"OrientationPopUp", [&] { SignalExtensions::OpenWindow<OrientationPopUpWindow>(bus, EWindowLayer::Local); }},
        {"InGameSettings", [&] { SignalExtensions::OpenWindow<InGameSettingsWindow>(bus, EWindowLayer::Local); }},
        {"Themes", [&] { SignalExtensions::OpenWindow<ThemesWindow>(bus, EWindowLayer::Local); }},
        {"Statistic", [&] { SignalExtensions::OpenWindow<StatisticWindow>(bus, EWindowLayer::Local); }},
        {"RateApp", [&] { SignalExtensions::OpenWindow<RateAppWindow>(bus, EWindowLayer::Local); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        game.Frames(20);
        EXPECT_NE(state->CurrentWindowName(), "GameHud");
        // The cases share one game, so each must get back to the HUD before the next window is
        // opened over it.
        SignalExtensions::BackWindow(bus, EWindowLayer::Local);
        game.Frames(20);
        EXPECT_EQ(state->CurrentWindowName(), "GameHud");
    }
}

// A move made less than the autosave's two seconds before the player quits is still there after.
TEST(Composition, AMoveJustBeforeQuittingIsKept) {
    GameFixture game({});
    game.Start();
    ASSERT_TRUE(game.UntilDealt());
    // Lets the first autosave pass, so a table without the move is already on disk and a lost move
    // would show as a different count.
    game.Frames(3 * 30);
    GameContext& table = Contexts::sharedInstance().game();
    game.TapDeck();
    // At most 30 frames, one second, so the restart comes before the next two-second autosave can
    // be relied on to store the move.
    ASSERT_TRUE(game.FramesUntil([&] { return table.moves()->Value == 1 && game.TableAtRest(); }, 30));
    game.Restart();  // quits within the second
    ASSERT_TRUE(game.UntilDealt());
    EXPECT_EQ(Contexts::sharedInstance().game().moves()->Value, 1);
}

// A game won through the real windows: the last card tapped, the win screen, its next game dealt.
TEST(Composition, AWonGameEndsOnTheScoreWindowAndItsNextGameDeals) {
    GameFixture game({});
    game.Start();
    ASSERT_TRUE(game.UntilDealt());
    auto saver = game.Resolve<Shell::ISaverGameService>();
    saver->SaveCards(OneMoveFromTheWin(Contexts::sharedInstance().game()));
    // Flushed so that the prepared table is written out before the restart reads it back.
    saver->Flush();
    game.Restart();
    ASSERT_TRUE(game.UntilDealt());
    GameContext& table = Contexts::sharedInstance().game();
    GameEntity* king = game.TapCard(Core::Cards::CardKey{Core::Cards::ECardSuit::Spades, Core::Cards::ECardRank::K});
    ASSERT_NE(king, nullptr);
    auto state = game.ResolveInGame<Ui::Framework::WindowState>();
    // The win has to lead to the score window without further input, within 300 frames or ten
    // seconds.
    ASSERT_TRUE(game.FramesUntil([&] { return state->CurrentWindowName() == "Score"; }, 10 * 30));
    EXPECT_EQ(table.gameStage()->Value, EGameStage::Score);
    auto score = game.ResolveInGame<Ui::Windows::ScoreView>();
    game.Frames(30);
    game.TapOn(score->next->sceneObject());
    ASSERT_TRUE(game.FramesUntil([&] { return state->CurrentWindowName() == "GameHud"; }, 60));
    EXPECT_TRUE(game.UntilDealt());
    // Reads the same king entity after the new deal: it must have left the foundation, which shows
    // that the cards were dealt again and not just hidden behind the HUD.
    EXPECT_FALSE(king->isInFoundation());
}

}  // namespace
}  // namespace SceneTests
