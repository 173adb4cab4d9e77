/*
 * Checks the HUD from the outside: touches, clicks and signals go in, and the tests read the
 * entities, window requests, saved settings and view state that come out. HudTest runs in both
 * orientations with the real window controller and covers the touch surface, the sliding bar and
 * the auto-collect button. MenuButtonsTest leaves that controller out, so each press can be
 * matched to the command or window it asks for. The last test checks which interfaces the
 * container hands the controllers out by. Actions and input are read from the shared contexts,
 * which the fixture clears for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "model/generated/ActionEntity.h"
#include "model/generated/GameEntity.h"
#include "model/generated/InputEntity.h"
#include "rules/cards/CardKey.h"
#include "shell/GameSignals.h"
#include "tests/ui/windows/HudFixture.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/windows/hud/GameHudWindow.h"
#include "ui/windows/hud/HudTemplates.h"
#include "ui/windows/hud/ITouchpadViewController.h"
#include "ui/windows/notices/BlockScreenWindow.h"
#include "ui/windows/notices/CantUseWindow.h"
#include "ui/windows/toppanel/TopPanelWindow.h"

namespace UiWindowsTests {
namespace {

using Engine::Core::Vector2;
using Engine::Core::Vector3;
using Ui::Framework::EWindowLayer;
using Ui::Framework::SignalExtensions;
using Ui::Windows::GameHudWindow;
using Ui::Windows::InGamePopUpMenuView;
using Ui::Windows::InGamePopUpMenuViewController;
using Ui::Windows::TouchpadViewController;

// The middle of a widget's rectangle on the screen.
Vector2 CenterOf(const Engine::Ui::Button& button) {
  // Corners 0 and 2 are opposite ones, so half their sum is the middle.
  const auto corners = button.sceneObject().GetComponent<Engine::Ui::RectTransform>()->GetWorldCorners();
  return (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
}

// What the touch surface made, in order: "down x y", "drag x y", "up x y".
std::vector<std::string> Touches() {
  std::vector<InputEntity*> entities;
  Contexts::sharedInstance().input().GetEntities(entities);
  // The order in which the context lists its entities is not relied on; the creation index gives
  // the order in which the touches were made.
  std::sort(entities.begin(), entities.end(),
            [](const InputEntity* l, const InputEntity* r) { return l->creationIndex() < r->creationIndex(); });
  std::vector<std::string> out;
  // The casts cut off the fraction, so 900.7 is written as 900. The expected strings are built
  // with the same casts.
  const auto at = [](const glm::vec2& p) { return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)); };
  for (InputEntity* e : entities) {
    // Separate ifs and not a chain: an entity that carried two of these components would give two
    // lines and show up in the comparison.
    if (e->hasPointerDown()) out.push_back("down " + at(e->pointerDown()->Position));
    if (e->hasDrag()) out.push_back("drag " + at(e->drag()->Position));
    if (e->hasPointerUp()) out.push_back("up " + at(e->pointerUp()->Position));
  }
  return out;
}

struct HudTest : testing::TestWithParam<bool> {
  // GetParam can be used in a member initializer because gtest sets the parameter before it builds
  // the fixture.
  HudFixture hud{GetParam()};
  void SetUp() override {
    hud.Start();
    // The HUD window is only asked for here. Nothing opens the touch gate, so a test that wants
    // input entities calls SetActive(true) itself.
    SignalExtensions::OpenWindow<GameHudWindow>(hud.bus(), EWindowLayer::Local);
  }
  InGamePopUpMenuView& menu() { return *hud.Resolve<InGamePopUpMenuView>(); }
  // A point over the table, above the lowered bar.
  Vector2 table() const { return GetParam() ? Vector2(900, 600) : Vector2(500, 1000); }
};

INSTANTIATE_TEST_SUITE_P(Orientations, HudTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

TEST_P(HudTest, TouchesBeforeTheGateOpensAreLost) {
  hud.events().Tap(table());
  // Tries a drag as well as a tap, since each could reach the surface by a different handler.
  hud.events().Drag(table(), table() + Vector2(100, 0), 4);
  EXPECT_TRUE(Touches().empty());
}

TEST_P(HudTest, FirstFingerBecomesInputEntitiesAndJitterIsDropped) {
  // Opens the gate; until then the surface ignores touches, as the test above shows.
  hud.Resolve<Ui::Windows::ITouchpadViewController>()->SetActive(true);
  const Vector2 p = table();
  auto& events = hud.events();
  events.PointerDown(0, p);
  events.PointerMove(0, p + Vector2(30, 0));  // the drag begins: a step of 30
  events.PointerMove(0, p + Vector2(31, 0));  // squared length 1: jitter
  // From (31, 0) to (32, 1) is 1 + 1 = 2, just above the step of 1 that was dropped, so the two
  // moves sit on either side of the limit.
  events.PointerMove(0, p + Vector2(32, 1));  // squared length 2: a move
  // A second finger makes nothing at all.
  events.PointerDown(1, p + Vector2(200, 0));
  // This move is 60 pixels long, so it is dropped for belonging to the second finger and not for
  // being too short.
  events.PointerMove(1, p + Vector2(260, 0));
  events.PointerUp(1, p + Vector2(260, 0));
  // The first finger is lifted last, which shows that the second one's release did not end its
  // touch.
  events.PointerUp(0, p + Vector2(32, 1));
  const auto at = [&](float dx, float dy) {
    return std::to_string(static_cast<int>(p.x + dx)) + " " + std::to_string(static_cast<int>(p.y + dy));
  };
  // Seven pointer events for the first and second finger after the opening press leave only two
  // drags and one up: (31, 0) is missing, and so is everything from finger 1.
  EXPECT_EQ(Touches(), (std::vector<std::string>{"down " + at(0, 0), "drag " + at(30, 0), "drag " + at(32, 1),
                                                 "up " + at(32, 1)}));
}

TEST_P(HudTest, TwoTogglesLeaveTheBarWhereItStarted) {
  Engine::Core::Transform& bar = menu().ButtonsRoot->transform();
  Engine::Core::Transform& arrow = menu().tapToUpToggle->transform();
  // Copied by value, because bar moves during the test and the end position is compared with this
  // one.
  const Vector3 start = bar.position();
  hud.bus().Fire(Shell::Signals::SignalOpenInGameMenu{});
  hud.Frames(10);
  // Raised means 200 higher with x unchanged. Ten frames are enough for the slide to end, and the
  // small tolerance allows for float rounding.
  EXPECT_NEAR(bar.position().y, start.y + 200.0f, 0.01f);
  EXPECT_NEAR(bar.position().x, start.x, 0.01f);
  // The arrow turns half a circle with the bar: 270 degrees when raised, 90 when lowered.
  EXPECT_NEAR(arrow.localEulerAngles().z, 270.0f, 0.1f);
  EXPECT_TRUE(hud.Resolve<InGamePopUpMenuViewController>()->upMenu());
  hud.bus().Fire(Shell::Signals::SignalOpenInGameMenu{});
  hud.Frames(10);
  EXPECT_NEAR(bar.position().y, start.y, 0.01f);
  EXPECT_NEAR(arrow.localEulerAngles().z, 90.0f, 0.1f);
  // Two in one frame: the second takes over the first's slide.
  hud.bus().Fire(Shell::Signals::SignalOpenInGameMenu{});
  // No frame passes between the two signals, so the second arrives before the first slide has
  // moved. The bar must end at its start and not at an offset measured from a half-done slide.
  hud.bus().Fire(Shell::Signals::SignalOpenInGameMenu{});
  hud.Frames(10);
  EXPECT_NEAR(bar.position().y, start.y, 0.01f);
  EXPECT_NEAR(arrow.localEulerAngles().z, 90.0f, 0.1f);
  EXPECT_FALSE(hud.Resolve<InGamePopUpMenuViewController>()->upMenu());
}

TEST_P(HudTest, RaisedBarTakesTheButtonTapsAndLetsDragsThrough) {
  hud.Resolve<Ui::Windows::ITouchpadViewController>()->SetActive(true);
  hud.bus().Fire(Shell::Signals::SignalOpenInGameMenu{});
  hud.Frames(10);
  // Read after the slide has ended, since the button moves with the bar and an earlier position
  // would miss it.
  const Vector2 undo = CenterOf(*menu().UndoButton);
  hud.events().Tap(undo);
  std::vector<ActionEntity*> actions;
  Contexts::sharedInstance().action().GetEntities(actions);
  // ASSERT and not EXPECT, because the next line reads the first element.
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_TRUE(actions[0]->isUndoStep());
  // The gate is open, so the empty list shows that the button kept the tap from the surface.
  EXPECT_TRUE(Touches().empty());
  // A drag from the table over the bar still ends on the surface.
  hud.events().Drag(table(), undo, 5);
  const auto touches = Touches();
  // A press, at least one move and a release make three. The exact number of moves is left open;
  // only the first and last entries are fixed.
  ASSERT_GE(touches.size(), 3u);
  EXPECT_EQ(touches.front().substr(0, 4), "down");
  EXPECT_EQ(touches.back().substr(0, 2), "up");
}

TEST_P(HudTest, AutoCollectButtonWaitsForTheOfferAndRaisesOneCollection) {
  Engine::Core::SceneObject& button = menu().AutoCollect->sceneObject();
  // Inactive until it is offered, so it cannot be clicked before then.
  EXPECT_FALSE(button.activeSelf());
  hud.bus().Fire(Shell::Signals::SignalOpenAutoCollectButton{true});
  hud.Frames(10);
  ASSERT_TRUE(button.activeInHierarchy());
  // The offer makes the button grow, and full size is reached within ten frames.
  EXPECT_NEAR(button.transform().localScale().x, 1.0f, 1e-4f);
  const Vector2 at = CenterOf(*menu().AutoCollect);
  hud.events().Tap(at);
  hud.events().Tap(at);  // while it shrinks
  hud.Frames(10);
  std::vector<ActionEntity*> actions;
  Contexts::sharedInstance().action().GetEntities(actions);
  // Two taps but one action: the button stops answering at the first tap, not when it has finished
  // shrinking.
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_TRUE(actions[0]->isAutoCollect());
  // Shrunk, it stays active but the tap reaches the table.
  EXPECT_TRUE(button.activeSelf());
  // Compared exactly, because the surface is reached through the button only if its rectangle has
  // no area left.
  EXPECT_EQ(button.transform().localScale().x, 0.0f);
  hud.Resolve<Ui::Windows::ITouchpadViewController>()->SetActive(true);
  hud.events().Tap(at);
  // A tap with no movement makes two entries, one down and one up, so both halves got past the
  // shrunken button.
  EXPECT_EQ(Touches().size(), 2u);
  // The next offer takes clicks again.
  hud.bus().Fire(Shell::Signals::SignalOpenAutoCollectButton{true});
  hud.Frames(10);
  // Click goes to the button's object directly and not through a point on the screen; it returns
  // whether the click was taken.
  EXPECT_TRUE(hud.events().Click(button));
  hud.Frames(10);
  actions.clear();
  Contexts::sharedInstance().action().GetEntities(actions);
  // The action from the first offer is still in the context, so one more collection brings the
  // total to two.
  EXPECT_EQ(actions.size(), 2u);
}

// The menu's buttons with the window signals only, so windows still to come can be asked for.
struct MenuButtonsTest : testing::Test {
  // Landscape, without the windows controller: a request for a window is recorded in hud.opened
  // and goes no further.
  HudFixture hud{true, false};
  void SetUp() override {
    // One use of the shuffle and none of the stick, so both the paid and the empty case are ready
    // without further setup. They are set before Start so that the labels begin with these values.
    hud.playerSettings->settings->ShuffleCount = 1;
    hud.playerSettings->settings->StickCount = 0;
    hud.Start();
    // With no windows controller to bring the menu up, the controller is resolved and the view is
    // shown by hand.
    hud.Resolve<InGamePopUpMenuViewController>();
    menu().Show();
  }
  InGamePopUpMenuView& menu() { return *hud.Resolve<InGamePopUpMenuView>(); }
  std::vector<std::string> Commands() {
    std::vector<ActionEntity*> actions;
    Contexts::sharedInstance().action().GetEntities(actions);
    std::vector<std::string> out;
    // An entity with none of the known flags adds nothing, so an empty result means that none of
    // these five commands was raised.
    for (ActionEntity* a : actions) {
      if (a->isUndoStep()) out.emplace_back("UndoStep");
      if (a->hasHint()) out.emplace_back(a->hint()->Show ? "Hint true" : "Hint false");
      if (a->isShuffle()) out.emplace_back("Shuffle");
      if (a->isMagicStick()) out.emplace_back("MagicStick");
      if (a->isAutoCollect()) out.emplace_back("AutoCollect");
    }
    return out;
  }
  bool Click(Engine::Ui::Button* button) { return hud.events().Click(button->sceneObject()); }
  // A stack card for the shuffle and a hidden ace with an empty foundation for the magic stick.
  void MakeAidsAvailable() {
    GameContext& game = Contexts::sharedInstance().game();
    GameEntity* open = game.CreateEntity();
    open->AddCardKey(Core::Cards::CardKey(Core::Cards::ECardSuit::Hearts, Core::Cards::ECardRank::K));
    open->isInStack(true);
    // The king is marked available and the ace below is not; that missing flag is what makes the
    // ace the hidden card.
    open->isAvailable(true);
    GameEntity* ace = game.CreateEntity();
    ace->AddCardKey(Core::Cards::CardKey(Core::Cards::ECardSuit::Spades, Core::Cards::ECardRank::A));
    ace->isInStack(true);
    // The foundation has no card on it, so an ace can be its first.
    game.CreateEntity()->isFoundation(true);
  }
};

TEST_F(MenuButtonsTest, EachButtonSendsItsCommandOrSignalOnce) {
  EXPECT_EQ(menu().ShuffleCount->text(), "1");
  EXPECT_EQ(menu().StickCount->text(), "0");
  ASSERT_TRUE(Click(menu().UndoButton));
  ASSERT_TRUE(Click(menu().HelpButton));
  ASSERT_TRUE(Click(menu().SettingsButton));
  ASSERT_TRUE(Click(menu().NewGameButton));
  ASSERT_TRUE(Click(menu().AlmanacButton));
  // Of the five presses, undo and help become actions; the other three ask for windows, in the
  // order they were pressed. The almanac button asks for ThemesWindow.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"UndoStep", "Hint true"}));
  // The settings and analytics fakes share this log, so the exact list also shows that these
  // presses saved no settings through it.
  EXPECT_EQ(hud.log->calls, (std::vector<std::string>{"button_hint", "menu_status"}));
  EXPECT_EQ(hud.opened, (std::vector<std::string>{"Ui::Windows::InGameSettingsWindow", "Ui::Windows::NewGamePopUpWindow",
                                                  "Ui::Windows::ThemesWindow"}));
}

TEST_F(MenuButtonsTest, UnavailableAidsOpenCantUseAndKeepTheirCounts) {
  ASSERT_TRUE(Click(menu().Shuffle));
  ASSERT_TRUE(Click(menu().Stick));
  // The shuffle has a use left and the stick has none, yet both get the same answer: whether an
  // aid can be used is checked before its count. Otherwise the stick, at 0, would have offered a
  // video.
  EXPECT_EQ(hud.opened, (std::vector<std::string>{"Ui::Windows::CantUseWindow", "Ui::Windows::CantUseWindow"}));
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(hud.videos->shows, 0);
  EXPECT_EQ(hud.playerSettings->settings->ShuffleCount, 1);
  // Nothing was spent, so nothing may be saved either.
  EXPECT_TRUE(hud.playerSettings->saved.empty());
}

TEST_F(MenuButtonsTest, PaidUsesAreSpentAndEarnedBackThroughAVideo) {
  MakeAidsAvailable();
  ASSERT_TRUE(Click(menu().Shuffle));
  // One press with a use left does four things: it asks for the blocking window, raises the
  // command, saves the count lowered from 1 to 0, and updates the label.
  EXPECT_EQ(hud.opened, (std::vector<std::string>{"Ui::Windows::BlockScreenWindow"}));
  EXPECT_EQ(Commands(), (std::vector<std::string>{"Shuffle"}));
  ASSERT_EQ(hud.playerSettings->saved.size(), 1u);
  // Looks at the saved copy and not at the live settings, to show that the save came after the
  // count was lowered.
  EXPECT_EQ(hud.playerSettings->saved[0].ShuffleCount, 0);
  EXPECT_EQ(menu().ShuffleCount->text(), "0");

  // At 0 both offer a video; the one pressed last gets the use, and nothing is raised.
  ASSERT_TRUE(Click(menu().Shuffle));
  ASSERT_TRUE(Click(menu().Stick));
  EXPECT_EQ(hud.videos->shows, 2);
  // Both presses gave the fake a callback and it keeps the last, so the stick goes from 0 to 1
  // while the shuffle stays at 0.
  hud.videos->Finish();
  EXPECT_EQ(hud.playerSettings->settings->StickCount, 1);
  EXPECT_EQ(hud.playerSettings->settings->ShuffleCount, 0);
  EXPECT_EQ(hud.playerSettings->saved.back().StickCount, 1);
  EXPECT_EQ(menu().StickCount->text(), "1");
  EXPECT_EQ(menu().ShuffleCount->text(), "0");
  // The video earns a use but does not play it: the list still holds only the shuffle from the
  // first press.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"Shuffle"}));
  // The earned use is spent by the next press.
  ASSERT_TRUE(Click(menu().Stick));
  EXPECT_EQ(Commands(), (std::vector<std::string>{"Shuffle", "MagicStick"}));
  // Back from 1 to 0, so an earned use is counted down in the same way as one the player started
  // with.
  EXPECT_EQ(menu().StickCount->text(), "0");
}

TEST_F(MenuButtonsTest, AVideoFinishedAfterTheSceneEndedCreditsNothing) {
  MakeAidsAvailable();
  // Changed after Start, so that the press below takes the video path and leaves a callback
  // waiting.
  hud.playerSettings->settings->ShuffleCount = 0;
  ASSERT_TRUE(Click(menu().Shuffle));
  // Disposed while the video is still showing. The fake keeps its callback, so Finish does call
  // it, and the controller has to ignore the late answer.
  hud.Resolve<InGamePopUpMenuViewController>()->Dispose();
  hud.videos->Finish();
  EXPECT_EQ(hud.playerSettings->settings->ShuffleCount, 0);
  // And the buttons no longer answer.
  EXPECT_TRUE(Click(menu().UndoButton));
  EXPECT_TRUE(Commands().empty());
}

}  // namespace
}  // namespace UiWindowsTests

namespace UiWindowsTests {
namespace {

// The controllers are reached through every contract the game scene's container calls them by.
TEST(GameSceneBindings, ControllersAreBoundToTheirWholeContracts) {
  HudFixture hud(true);
  hud.Start();
  auto& c = hud.container();
  const auto touchpad = hud.Resolve<TouchpadViewController>();
  const auto menu = hud.Resolve<InGamePopUpMenuViewController>();
  const auto panel = hud.Resolve<Ui::Windows::TopPanelViewController>();
  // Compares addresses after a cast to the interface, because a class with several bases can have
  // a different address for each. Equal pointers mean one shared controller and not a second
  // instance.
  EXPECT_EQ(c.Resolve<Ui::Windows::ITouchpadViewController>().get(), static_cast<Ui::Windows::ITouchpadViewController*>(touchpad.get()));
  const auto contains = [](const auto& list, const auto* item) {
    // Matches by identity, so a different object of the same class in the list would not count.
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.get() == item; });
  };
  const auto initializables = c.ResolveAll<Engine::Di::IInitializable>();
  EXPECT_TRUE(contains(initializables, static_cast<Engine::Di::IInitializable*>(touchpad.get())));
  EXPECT_TRUE(contains(initializables, static_cast<Engine::Di::IInitializable*>(menu.get())));
  EXPECT_TRUE(contains(c.ResolveAll<Engine::Rx::IDisposable>(), static_cast<Engine::Rx::IDisposable*>(menu.get())));
  EXPECT_TRUE(contains(c.ResolveAll<::Utils::IUiInitializable>(), static_cast<::Utils::IUiInitializable*>(panel.get())));
  // The top panel waits for the game's start, not the container's.
  EXPECT_FALSE(contains(initializables, dynamic_cast<Engine::Di::IInitializable*>(panel.get())));
  // Until the game starts the panel the view stays hidden, even though the container has been
  // initialized.
  EXPECT_FALSE(hud.Resolve<Ui::Windows::TopPanelView>()->sceneObject().activeSelf());
}

}  // namespace
}  // namespace UiWindowsTests
