/*
 * Plays the game scene with its HUD in both orientations and checks what taps and drags do to the
 * cards, the move counter, the bar and the tutorial. HudGame prepares the rules harness, the
 * canvas and the installers but starts nothing, so a test calls StartDealt or Start before it
 * resolves a view or a window name. World positions are projected to screen points and sent
 * through the event system, then frames are stepped before entities and views are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "rules/utils/EcsCardUtils.h"
#include "tests/support/LambdaInstaller.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/rules/RulesHarness.h"
#include "tests/ui/windows/HudFixture.h"
#include "ui/framework/SimpleUiInstaller.h"
#include "ui/framework/WindowState.h"
#include "ui/windows/hud/GameSceneWindows.h"
#include "ui/windows/hud/InGamePopUpMenuViewController.h"
#include "ui/windows/toppanel/TopPanelView.h"
#include "ui/windows/tutorial/TutorialWindow.h"

// The game scene with its HUD: the game's rules and views of the rules harness, played only
// through pointer input on the canvas.
namespace UiWindowsTests {
namespace {

using Engine::Core::Vector2;
using RulesSupport::RulesHarness;

struct HudGame {
  explicit HudGame(bool landscape, bool firstStart = false) {
    // Screen size and orientation setting come from the same flag, so they agree: true gives 1920
    // x 1080 with Horizontal, false 1080 x 1920 with Vertical. Both are set before the canvas is
    // built.
    h.engine().screen().SetSize(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
    h.playerSettings->settings->OrientationType =
        landscape ? Shell::EOrientationType::Horizontal : Shell::EOrientationType::Vertical;
    h.playerSettings->settings->FirstStart = firstStart;
    canvas = &TestSupport::UiBuilder(h.engine()).Canvas();
    Ui::Windows::GameSceneWindows::RegisterTemplates(h.engine().templates());
    // The installer keeps this and reads videos and canvas through it, so a HudGame must stay at
    // its address once built.
    h.sceneInstallers.push_back(std::make_shared<TestSupport::LambdaInstaller>([this, landscape](Engine::Di::DiContainer& c) {
      // One recorder stands behind both ad interfaces.
      c.Bind<Ads::IRewardVideoManager>().FromInstance(std::static_pointer_cast<Ads::IRewardVideoManager>(videos));
      c.Bind<Ads::IInterstitialManager>().FromInstance(std::static_pointer_cast<Ads::IInterstitialManager>(videos));
      Ui::Windows::GameSceneWindows::Bind(c, landscape, &canvas->transform());
    }));
    h.sceneInstallers.push_back(std::make_shared<Ui::Framework::SimpleUiInstaller>(Ui::Framework::EWindowLayer::Local));
  }

  template <class T>
  std::shared_ptr<T> Resolve() {
    return h.scene().Resolve<T>();
  }
  std::string Window() { return Resolve<Ui::Framework::WindowState>()->CurrentWindowName(); }
  Vector2 Screen(const glm::vec3& world) { return h.ScreenOf(world); }
  Vector2 Screen(GameEntity* entity) { return h.ScreenOf(entity->position()->Value); }
  // Frames until every card rests; false when the watchdog ran out.
  bool Settle() {
    // The input gets one frame to take effect first, because cards that have not started moving
    // could already pass for resting.
    h.Frames(1);
    return h.FramesUntil([&] { return h.CardsResting(); }, 60);
  }

  // Declared before events, which is built from its engine and must be destroyed before it.
  RulesHarness h;
  Engine::Ui::EventSystem events{h.engine()};
  std::shared_ptr<RecordingVideoManager> videos = std::make_shared<RecordingVideoManager>();
  Engine::Core::SceneObject* canvas = nullptr;
};

// Two stacks whose top cards make a legal move from the first onto the second.
std::optional<std::pair<GameEntity*, GameEntity*>> StackMove(RulesHarness& h) {
  // Tries the ordered pairs of stacks and returns the first legal one, or nullopt when the deal
  // offers none, which callers must check. It reads the last card of the stacks it tries, so it is
  // called right after the deal.
  for (GameEntity* from : h.Stacks())
    for (GameEntity* to : h.Stacks())
      if (from != to && Ecs::Utils::EcsCardUtils::CanMoveToStack(from->lastCard()->Value, to->lastCard()->Value))
        return std::make_pair(from, to);
  return std::nullopt;
}

struct HudGameTest : testing::TestWithParam<bool> {
  HudGame game{GetParam()};
  RulesHarness& h = game.h;
};

INSTANTIATE_TEST_SUITE_P(Orientations, HudGameTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

TEST_P(HudGameTest, ATapOnACardPlaysItAndThePanelCountsTheMove) {
  ASSERT_TRUE(h.StartDealt());
  EXPECT_EQ(game.Window(), "GameHud");
  auto& panel = *game.Resolve<Ui::Windows::TopPanelView>();
  EXPECT_TRUE(panel.sceneObject().activeSelf());
  EXPECT_EQ(panel.moves->text(), "MOVES 0");
  const auto move = StackMove(h);
  ASSERT_TRUE(move);
  // The entity is fetched before the tap, since the source stack's last card is a different one
  // once the move is made.
  GameEntity* card = h.Card(move->first->lastCard()->Value);
  game.events.Tap(game.Screen(card));
  ASSERT_TRUE(game.Settle());
  // The tap names only the card. The target is the game's choice, expected to be the same stack
  // that StackMove found.
  EXPECT_EQ(card->owner()->Uid, move->second->uid()->Value);
  EXPECT_EQ(h.game().moves()->Value, 1);
  EXPECT_EQ(panel.moves->text(), "MOVES 1");
  // Time goes on: two seconds of frames later the panel reads them.
  h.Frames(70);
  EXPECT_EQ(panel.time->text(), "TIME " + h.game().timer()->Value->ToString());
  // Guards the line above, which would also hold if timer and text both stayed at zero.
  EXPECT_NE(panel.time->text(), "TIME 00 : 00");
}

TEST_P(HudGameTest, ATapOnTheDeckDraws) {
  ASSERT_TRUE(h.StartDealt());
  game.events.Tap(game.Screen(h.game().deckEntity()));
  h.Frames(1);
  EXPECT_EQ(h.game().moves()->Value, 1);
}

TEST_P(HudGameTest, TapsOnTheBareTableRaiseAndLowerTheBar) {
  ASSERT_TRUE(h.StartDealt());
  auto menu = game.Resolve<Ui::Windows::InGamePopUpMenuView>();
  // Heights are compared with this starting value, so the test does not depend on where each
  // orientation places the bar.
  const float start = menu->ButtonsRoot->transform().position().y;
  game.events.Tap(game.Screen(glm::vec3(30.0F, 0.0F, 50.0F)));
  h.Frames(10);
  EXPECT_TRUE(game.Resolve<Ui::Windows::InGamePopUpMenuViewController>()->upMenu());
  // The first tap raises the bar by 200 and the second brings it back to start.
  EXPECT_NEAR(menu->ButtonsRoot->transform().position().y, start + 200.0f, 0.01f);
  game.events.Tap(game.Screen(glm::vec3(30.0F, 0.0F, 50.0F)));
  h.Frames(10);
  EXPECT_NEAR(menu->ButtonsRoot->transform().position().y, start, 0.01f);
  EXPECT_NEAR(menu->tapToUpToggle->transform().localEulerAngles().z, 90.0f, 0.1f);
}

TEST_P(HudGameTest, ADragCarriesACardAcrossTheRaisedBarAndDropsIt) {
  ASSERT_TRUE(h.StartDealt());
  // The bar is raised first so that the drag has to pass over it.
  game.events.Tap(game.Screen(glm::vec3(30.0F, 0.0F, 50.0F)));
  h.Frames(10);
  ASSERT_TRUE(game.Resolve<Ui::Windows::InGamePopUpMenuViewController>()->upMenu());
  const auto move = StackMove(h);
  ASSERT_TRUE(move);
  GameEntity* lead = h.Card(move->first->lastCard()->Value);
  GameEntity* onto = h.Card(move->second->lastCard()->Value);
  const Vector2 from = game.Screen(lead);
  const Vector2 to = game.Screen(onto);
  game.events.PointerDown(0, from);
  h.Frames(1);
  // Down into the bar, along it, and back up to the other stack.
  for (const Vector2 at : {Vector2(from.x, 100.0f), Vector2(to.x, 100.0f), Vector2(to.x, 120.0f), to}) {
    // Two frames at each waypoint let the card follow before the pointer moves on.
    game.events.PointerMove(0, at);
    h.Frames(2);
  }
  game.events.PointerUp(0, to);
  ASSERT_TRUE(game.Settle());
  EXPECT_EQ(lead->owner()->Uid, move->second->uid()->Value);
  EXPECT_EQ(h.game().moves()->Value, 1);
}

// Holds no game of its own: HudGameTest builds one with firstStart false, while this test needs
// true.
struct FirstStartTest : testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Orientations, FirstStartTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

TEST_P(FirstStartTest, TheTutorialComesFirstAndTheDealWaitsForSkip) {
  HudGame first(GetParam(), true);
  // Start is used instead of StartDealt, because the deal does not come until the tutorial is
  // skipped.
  first.h.Start();
  first.h.Frames(30);
  EXPECT_EQ(first.Window(), "Tutorial");
  EXPECT_FALSE(first.h.DealDone());
  // The flag is already cleared while the tutorial is showing, before skip is pressed.
  EXPECT_FALSE(first.h.playerSettings->settings->FirstStart);
  // Touches on the tutorial reach nothing under it.
  first.events.Tap(first.Screen(glm::vec3(30.0F, 0.0F, 50.0F)));
  first.h.Frames(5);
  // A tap at this same table point raises the bar in the tests above; here it must stay down.
  EXPECT_FALSE(first.Resolve<Ui::Windows::InGamePopUpMenuViewController>()->upMenu());
  ASSERT_TRUE(first.events.Click(first.Resolve<Ui::Windows::TutorialView>()->skip->sceneObject()));
  EXPECT_EQ(first.Window(), "GameHud");
  ASSERT_TRUE(first.h.FramesUntil([&] { return first.h.DealDone(); }, 80));
}

}  // namespace
}  // namespace UiWindowsTests
