#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "analytics/IFirebaseHandler.h"
#include "analytics/backend/QarAnalytics.h"
#include "model/ContextsExtensions.h"
#include "rules/systems/ITimeProvider.h"
#include "shell/scenes/SplashView.h"
#include "tests/shell/scenes/GameFixture.h"

namespace SceneTests {
namespace {

using Shell::SceneNames;

// Frames from the splash scene's start to the game scene's container: the 50-frame wait, the
// 250 frames of the bar, the frame that finds it full, and the load completing at the next frame.
constexpr int SplashToGameFrames = 50 + 250 + 1 + 1;

// Each card's pile and face, in card order.
std::vector<std::pair<int, bool>> TableOf(GameContext& table) {
    std::vector<std::pair<int, bool>> cards;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank) {
            GameEntity* card = ContextsExtensions::GetEntityWithCardKey(
                table, Core::Cards::CardKey{static_cast<Core::Cards::ECardSuit>(suit), static_cast<Core::Cards::ECardRank>(rank)});
            if (card == nullptr) return {};
            cards.emplace_back(card->owner()->Uid.GetHashCode(), card->isFrontUp());
        }
    return cards;
}

TEST(SceneFlow, AStoredAnswerLoadsTheGameOnTheFrameAfterTheBarIsFull) {
    GameFixture game({});
    game.Start();
    ASSERT_TRUE(game.FramesUntil([&] { return game.Scene("SplashContext") != nullptr; }, 5));
    const int splash = game.frame();
    ASSERT_TRUE(game.FramesUntil([&] { return game.Scene(SceneNames::GameContext) != nullptr; }, 400));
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
    EXPECT_EQ(game.frame() - answered, 250 + 1 + 1);
}

TEST(SceneFlow, PortraitScalesTheSplashUpAndLandscapeKeepsIt) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        GameFixture game({.landscape = landscape});
        game.Start();
        game.Frames(2);
        auto* view = game.Splash();
        ASSERT_NE(view, nullptr);
        auto* logo = view->Logo;
        auto* loading = view->LoadingRoot;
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
    EXPECT_NE(sceneClock, game.Resolve<Ecs::ITimeProvider>());
    // The autosave writes the table within its two seconds.
    const auto cards = game.engine().application().persistentDataPath() / "Cards";
    EXPECT_TRUE(game.FramesUntil([&] { return std::filesystem::exists(cards); }, 3 * 30));
}

TEST(Composition, AGameLeftIsResumedWhereItWas) {
    GameFixture game({});
    game.Start();
    ASSERT_TRUE(game.UntilDealt());
    game.Frames(3 * 30);
    const auto cards = game.engine().application().persistentDataPath() / "Cards";
    ASSERT_TRUE(std::filesystem::exists(cards));
    const auto before = TableOf(Contexts::sharedInstance().game());
    game.Restart();
    ASSERT_TRUE(game.UntilDealt());
    const auto after = TableOf(Contexts::sharedInstance().game());
    ASSERT_EQ(before.size(), 52u);
    EXPECT_EQ(before, after);
}

TEST(Composition, TheOrientationReloadGoesThroughTheSplashAndBuildsTheGameAgain) {
    GameFixture game({});
    game.Start();
    ASSERT_TRUE(game.UntilDealt());
    auto logger = game.Resolve<Analytics::IFirebaseHandler>();
    auto backend = game.Resolve<Analytics::Backend::IQarAnalytics>();
    auto settings = game.Resolve<Shell::IPlayerSettingsService>()->Settings();
    settings->OrientationType = Shell::EOrientationType::Horizontal;
    game.Resolve<Shell::IPlayerSettingsService>()->SaveSettings(settings);
    game.Resolve<Shell::ISceneLoadingManager>()->LoadSplashFromGame();
    ASSERT_TRUE(game.FramesUntil([&] { return game.Scene(SceneNames::GameContext) == nullptr; }, 10));
    ASSERT_TRUE(game.FramesUntil([&] { return game.Scene("SplashContext") != nullptr; }, 10));
    EXPECT_EQ(game.engine().screen().orientation(), Engine::Core::ScreenOrientation::LandscapeLeft);
    ASSERT_TRUE(game.UntilDealt(400 + 30 * 30));
    EXPECT_EQ(game.Resolve<Analytics::IFirebaseHandler>(), logger);
    // One backend client for the run: the splash's second start made none.
    EXPECT_EQ(game.Resolve<Analytics::Backend::IQarAnalytics>(), backend);
    EXPECT_NE(Analytics::Backend::QarAnalytics::Instance(), nullptr);
    EXPECT_EQ(game.engine().scenes().sceneCount(), 2);  // the untitled start scene and the game
}

}  // namespace
}  // namespace SceneTests
