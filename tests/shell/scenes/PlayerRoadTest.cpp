// The player's road through the composed game by taps on the real windows: the left-hand switch,
// the themes, the orientation pop-up, a new game and the rate-the-app prompt, each across a restart
// where the choice must stay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/logger/FirebaseHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "shell/save/ISaverGameService.h"
#include "tests/shell/scenes/GameFixture.h"
#include "ui/framework/WindowState.h"
#include "ui/windows/hud/InGamePopUpMenuView.h"
#include "ui/windows/rate/RateAppWindow.h"
#include "ui/windows/score/NewGamePopUpWindow.h"
#include "ui/windows/settings/InGameSettingsWindow.h"
#include "ui/windows/settings/OrientationPopUpWindow.h"
#include "ui/windows/themes/ThemesWindow.h"

namespace SceneTests {
namespace {

using Shell::SceneNames;
using namespace Ui::Windows;

struct Road {
    GameFixture game;

    explicit Road(GameFixture::Setup setup = {}) : game(setup) {}

    // Started and dealt.
    bool Begin() {
        game.Start();
        return game.UntilDealt();
    }

    // The game scene's top window; empty while there is no game scene.
    std::string Window() {
        if (game.Scene(SceneNames::GameContext) == nullptr) return {};
        return game.ResolveInGame<Ui::Framework::WindowState>()->CurrentWindowName();
    }
    // A tap on a widget, then the frames its window's fade and punch take.
    void Tap(Engine::Core::SceneObject& object) {
        game.TapOn(object);
        game.Frames(25);
    }
    void Tap(Engine::Ui::Button* button) { Tap(button->sceneObject()); }
    // The menu's button, the bar raised first as a player raises it: a touch on the table.
    void Menu(Engine::Ui::Button* InGamePopUpMenuView::*button) {
        auto menu = game.ResolveInGame<InGamePopUpMenuView>();
        Tap(menu->tapToUpToggle->sceneObject());
        Tap((*menu).*button);
    }
    Shell::PlayerSettings& Settings() { return *game.Resolve<Shell::IPlayerSettingsService>()->Settings(); }
    float DeckZ() { return Contexts::sharedInstance().game().deckEntity()->position()->Value.z; }
};

TEST(PlayerRoad, TheLeftHandSwitchMirrorsTheTableAndStaysAfterARestart) {
    Road road;
    ASSERT_TRUE(road.Begin());
    const float right = road.DeckZ();
    road.Menu(&InGamePopUpMenuView::SettingsButton);
    ASSERT_EQ(road.Window(), "InGameSettings");
    road.Tap(road.game.ResolveInGame<InGameSettingsView>()->leftHand->sceneObject());
    EXPECT_FLOAT_EQ(road.DeckZ(), -right);
    EXPECT_TRUE(road.Settings().LeftHandMode);
    road.Tap(road.game.ResolveInGame<InGameSettingsView>()->exit);
    EXPECT_EQ(road.Window(), "GameHud");
    road.game.Restart();
    ASSERT_TRUE(road.game.UntilDealt());
    EXPECT_FLOAT_EQ(road.DeckZ(), -right);
    EXPECT_TRUE(road.game.ResolveInGame<InGameSettingsView>()->leftHand->isOn());
}

TEST(PlayerRoad, TheThemesRetextureTheTableAndAreKept) {
    Road road;
    ASSERT_TRUE(road.Begin());
    road.Menu(&InGamePopUpMenuView::AlmanacButton);
    ASSERT_EQ(road.Window(), "Themes");
    auto themes = road.game.ResolveInGame<ThemesView>();
    Engine::Core::Transform& body = themes->body->sceneObject().transform();
    road.Tap(body.Find("ScrollCardsNext")->sceneObject());
    road.Tap(body.Find("ScrollTablesNext")->sceneObject());
    GameContext& table = Contexts::sharedInstance().game();
    for (GameEntity* card : table.GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()})).GetEntities())
        ASSERT_EQ(card->texture()->Value, 1);
    EXPECT_EQ(table.tableEntity()->texture()->Value, 1);
    road.Tap(themes->Back);
    EXPECT_EQ(road.Window(), "GameHud");
    road.game.Restart();
    ASSERT_TRUE(road.game.UntilDealt());
    EXPECT_EQ(road.Settings().CardBackTextureIndex, 1);
    EXPECT_EQ(road.Settings().TableForegroundIndex, 1);
    EXPECT_EQ(Contexts::sharedInstance().game().tableEntity()->table()->TextureIndex, 1);
}

TEST(PlayerRoad, TheOrientationPopUpCancelsBackToTheSettingsAndConfirmsThroughTheSplash) {
    Road road;
    ASSERT_TRUE(road.Begin());
    road.Menu(&InGamePopUpMenuView::SettingsButton);
    road.Tap(road.game.ResolveInGame<InGameSettingsView>()->horizontalButton);
    ASSERT_EQ(road.Window(), "Orientation");
    road.Tap(road.game.ResolveInGame<OrientationPopUpView>()->cancelButton);
    EXPECT_EQ(road.Window(), "InGameSettings");
    EXPECT_EQ(Contexts::sharedInstance().game().gameStage()->Value, EGameStage::Pause);
    EXPECT_EQ(road.Settings().OrientationType, Shell::EOrientationType::Vertical);
    road.Tap(road.game.ResolveInGame<InGameSettingsView>()->horizontalButton);
    road.Tap(road.game.ResolveInGame<OrientationPopUpView>()->okButton);
    ASSERT_TRUE(road.game.FramesUntil([&] { return road.game.Scene("SplashContext") != nullptr; }, 30));
    ASSERT_TRUE(road.game.UntilDealt(400 + 30 * 30));
    EXPECT_EQ(road.game.engine().screen().orientation(), Engine::Core::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(road.Settings().OrientationType, Shell::EOrientationType::Horizontal);
    EXPECT_EQ(road.Window(), "GameHud");
    EXPECT_TRUE(road.game.ResolveInGame<InGameSettingsView>()->horizontalOrientation->isOn());
}

// The fan of the upper deck shows its newest card over the older ones in both hands and both
// orientations, in play and after a restart that makes the card objects in another order.
TEST(PlayerRoad, TheNewestUpperDeckCardLiesOverTheOlderOnesAlsoAfterARestart) {
    for (const bool landscape : {false, true}) {
        for (const bool leftHand : {false, true}) {
            SCOPED_TRACE(std::string(landscape ? "landscape" : "portrait") + (leftHand ? ", left hand" : ", right hand"));
            Road road({.landscape = landscape});
            ASSERT_TRUE(road.Begin());
            if (leftHand) {
                road.Menu(&InGamePopUpMenuView::SettingsButton);
                road.Tap(road.game.ResolveInGame<InGameSettingsView>()->leftHand->sceneObject());
                road.Tap(road.game.ResolveInGame<InGameSettingsView>()->exit);
            }
            const auto fan = [] {
                // Heights by age, the newest first.
                std::vector<float> heights(5, -1.0F);
                GameContext& table = Contexts::sharedInstance().game();
                for (GameEntity* card : table.GetGroup(GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InUpperDeck()})).GetEntities())
                    heights.at(static_cast<std::size_t>(card->orderIndex()->Value)) = card->position()->Value.y;
                return heights;
            };
            for (int draw = 0; draw < 5; ++draw) {
                road.game.TapDeck();
                road.game.Frames(2);
                ASSERT_TRUE(road.game.FramesUntil([&] { return road.game.TableAtRest(); }, 60));
            }
            for (const auto& heights : {fan(), (road.game.Frames(3 * 30), road.game.Restart(), road.game.UntilDealt(), fan())}) {
                EXPECT_GT(heights[0], heights[1]);
                EXPECT_GT(heights[1], heights[2]);
                EXPECT_GT(heights[2], heights[3]);
                EXPECT_GE(heights[3], heights[4]);
            }
        }
    }
}

// A move made just after an autosave and then the settings opened (which pause the game and its
// autosave): quitting under the open window still keeps the move, as a player leaving from the
// settings expects.
TEST(PlayerRoad, AMoveMadeJustBeforeOpeningTheSettingsIsKeptWhenTheGameQuitsUnderThem) {
    Road road;
    ASSERT_TRUE(road.Begin());
    auto saver = road.game.Resolve<Shell::ISaverGameService>();
    const auto autosaved = saver->MovesAndTime();
    ASSERT_TRUE(road.game.FramesUntil([&] { return saver->MovesAndTime() != autosaved; }, 3 * 30));
    road.game.TapDeck();
    road.game.Frames(2);
    ASSERT_TRUE(road.game.FramesUntil([&] { return road.game.TableAtRest(); }, 30));
    ASSERT_EQ(Contexts::sharedInstance().game().moves()->Value, 1);
    road.Menu(&InGamePopUpMenuView::SettingsButton);
    ASSERT_EQ(road.Window(), "InGameSettings");
    road.game.Restart();
    ASSERT_TRUE(road.game.UntilDealt());
    EXPECT_EQ(Contexts::sharedInstance().game().moves()->Value, 1);
    EXPECT_EQ(Contexts::sharedInstance().game().gameStage()->Value, EGameStage::Trick);
}

// A new game counts the given-up deal as a level played: the next round start asks for a rating,
// once per install, and neither another new game nor a restart asks again.
TEST(PlayerRoad, TheRatingPromptOpensAtTheNextRoundClosesAndNeverComesBack) {
    Road road;
    ASSERT_TRUE(road.Begin());
    road.Menu(&InGamePopUpMenuView::NewGameButton);
    ASSERT_EQ(road.Window(), "NewGame");
    road.Tap(road.game.ResolveInGame<NewGamePopUpView>()->okButton);
    ASSERT_TRUE(road.game.FramesUntil([&] { return road.Window() == "RateApp"; }, 60));
    road.Tap(road.game.ResolveInGame<RateAppView>()->CloseRateAppWindowButton);
    EXPECT_EQ(road.Window(), "GameHud");
    ASSERT_TRUE(road.game.UntilDealt());
    EXPECT_EQ(Contexts::sharedInstance().game().gameStage()->Value, EGameStage::Trick);
    EXPECT_TRUE(road.game.Resolve<FirebaseWrapper::FirebaseHandler>()->ShowedRate());
    road.Menu(&InGamePopUpMenuView::NewGameButton);
    road.Tap(road.game.ResolveInGame<NewGamePopUpView>()->okButton);
    EXPECT_FALSE(road.game.FramesUntil([&] { return road.Window() == "RateApp"; }, 60));
    road.game.Restart();
    EXPECT_FALSE(road.game.FramesUntil([&] { return road.Window() == "RateApp"; }, 400 + 60));
    EXPECT_TRUE(road.game.UntilDealt());
    EXPECT_EQ(road.Window(), "GameHud");
}

}  // namespace
}  // namespace SceneTests
