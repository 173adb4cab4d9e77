/*
 * Tests the top panel with the time and moves, and below it the linkable view base class that ties
 * a view to an entity. In both, a changed component reaches its listener when an event system is
 * executed, which the tests do by hand. The panel tests run in both orientations. The link tests
 * use a view that journals its callbacks, so the order and number of steps can be compared when
 * the entity, the object or the link ends first. All of them work on the shared contexts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/SceneObject.h"
#include "model/generated/GameEntity.h"
#include "model/generated/InputEntity.h"
#include "presentation/events/GameEventSystems.h"
#include "presentation/views/LinkableUiView.h"
#include "tests/ui/windows/HudFixture.h"
#include "ui/windows/toppanel/TopPanelWindow.h"

namespace UiWindowsTests {
namespace {

using Ui::Windows::TopPanelView;
using Ui::Windows::TopPanelViewController;

struct TopPanelTest : testing::TestWithParam<bool> {
  // Declared first, so the HUD fixture is built before the event systems that take the shared
  // contexts.
  HudFixture hud{GetParam()};
  TimerEventSystem timerEvents{Contexts::sharedInstance()};
  MovesEventSystem movesEvents{Contexts::sharedInstance()};
  GameEntity* score = nullptr;

  void SetUp() override {
    hud.Start();
    // Created once the HUD has started but before the test initializes the panel's controller,
    // which therefore finds a time and a move count already there.
    score = Contexts::sharedInstance().game().CreateEntity();
    score->AddTimer(std::make_shared<::Utils::Timer>(3, 7));
    score->AddMoves(0);
  }
  // Passes changed components on to their listeners. After a Replace call the texts are checked
  // only once this has run.
  void Events() {
    timerEvents.Execute();
    movesEvents.Execute();
  }
  TopPanelView& view() { return *hud.Resolve<TopPanelView>(); }
};

INSTANTIATE_TEST_SUITE_P(Orientations, TopPanelTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

TEST_P(TopPanelTest, FollowsTheTimeAndTheMovesOfTheGame) {
  EXPECT_FALSE(view().sceneObject().activeSelf());
  // Initialize both shows the panel and fills in the time at once; the moves are checked after the
  // event systems have run.
  hud.Resolve<TopPanelViewController>()->Initialize();
  EXPECT_TRUE(view().sceneObject().activeSelf());
  EXPECT_EQ(view().time->text(), "TIME 03 : 07");
  Events();
  EXPECT_EQ(view().moves->text(), "MOVES 0");

  struct Case {
    int minutes, seconds, moves;
    const char* time;
    const char* movesText;
  };
  // Minutes are not carried over into hours, so 75 minutes 5 seconds reads "75 : 05". The last row
  // falls back to zero to show that the texts follow a decrease as well.
  for (const Case& c : {Case{0, 59, 12, "TIME 00 : 59", "MOVES 12"}, Case{75, 5, 130, "TIME 75 : 05", "MOVES 130"},
                        Case{0, 0, 0, "TIME 00 : 00", "MOVES 0"}}) {
    SCOPED_TRACE(c.time);
    score->ReplaceTimer(std::make_shared<::Utils::Timer>(c.minutes, c.seconds));
    score->ReplaceMoves(c.moves);
    Events();
    EXPECT_EQ(view().time->text(), c.time);
    EXPECT_EQ(view().moves->text(), c.movesText);
  }
}

// A linkable view that writes down its steps.
class JournalView final : public Core::Utils::GameLinkableUiView, public IMovesListener {
 public:
  std::vector<std::string> journal;
  void OnMoves(GameEntity*, std::int32_t value) override { journal.push_back("moves " + std::to_string(value)); }

 protected:
  void OnListen(GameEntity& entity) override {
    journal.emplace_back("Listen");
    // Join is given both the adding and the removing method. This is how the view gets off the
    // list when its object is destroyed, a case in which OnUnlisten is not called.
    Join(entity, &GameEntity::AddMovesListener, &GameEntity::RemoveMovesListener, static_cast<IMovesListener*>(this));
  }
  void OnUnlisten(GameEntity& entity) override {
    journal.emplace_back("Unlisten");
    // Reached through Unlink, when the entity is still alive and its list has to be left
    // explicitly.
    entity.RemoveMovesListener(static_cast<IMovesListener*>(this));
  }
  void OnReset() override { journal.emplace_back("Reset"); }
};

struct LinkableUiViewTest : testing::Test {
  TestSupport::EngineHarness harness;
  GameContext& game = Contexts::sharedInstance().game();
  MovesEventSystem movesEvents{Contexts::sharedInstance()};
  GameEntity* entity = nullptr;
  Engine::Core::SceneObject* object = nullptr;
  JournalView* view = nullptr;

  LinkableUiViewTest() {
    // The shared contexts outlive a single test, so they are emptied here and again in the
    // destructor. That destructor body runs before the members are destroyed, so the entities go
    // while the harness and the view still exist.
    Contexts::sharedInstance().Reset();
    entity = game.CreateEntity();
    entity->AddMoves(1);
    object = &harness.engine().CreateObject("View");
    view = &object->AddComponent<JournalView>();
  }
  ~LinkableUiViewTest() override { Contexts::sharedInstance().Reset(); }
  void Link(GameEntity& e) { view->Link(e, game.contextInfo()); }
};

TEST_F(LinkableUiViewTest, DestroyingTheEntityResetsTheViewOnce) {
  Link(*entity);
  entity->Destroy();
  EXPECT_EQ(view->journal, (std::vector<std::string>{"Listen", "Reset"}));
  EXPECT_EQ(view->entity(), nullptr);
  // The entity is already gone and the link with it, so destroying the object must cope without an
  // entity to leave.
  harness.engine().Destroy(*object);
  harness.StepFrames(1);
  // Nothing more; nor does another entity's end reach it.
  game.CreateEntity()->Destroy();
}

TEST_F(LinkableUiViewTest, DestroyingTheObjectFirstLeavesTheListsButKeepsTheirComponents) {
  JournalView other;  // a second listener on the same list keeps it in use
  entity->AddMovesListener(static_cast<IMovesListener*>(&other));
  Link(*entity);
  std::vector<std::string>* journal = &view->journal;
  auto keep = view->shared_from_this();  // read the journal after the object is gone
  harness.engine().Destroy(*object);
  harness.StepFrames(1);
  EXPECT_EQ(*journal, (std::vector<std::string>{"Listen"}));
  ASSERT_TRUE(entity->hasMovesListener());
  // Only the other listener remains: the destroyed view has left the list, but the component stays
  // because the list is not empty.
  EXPECT_EQ(entity->movesListener()->value->size(), 1u);
  entity->ReplaceMoves(5);
  movesEvents.Execute();
  EXPECT_EQ(other.journal, (std::vector<std::string>{"moves 5"}));
  EXPECT_EQ(*journal, (std::vector<std::string>{"Listen"}));
  // A Reset entry in the journal after this would mean that the dead view was still subscribed to
  // the entity's end.
  entity->Destroy();
  EXPECT_EQ(*journal, (std::vector<std::string>{"Listen"}));
}

TEST_F(LinkableUiViewTest, UnlinkTakesTheListenersOffBeforeResetting) {
  // Unlinking a view that was never linked does nothing, not even a Reset.
  view->Unlink();
  EXPECT_TRUE(view->journal.empty());
  Link(*entity);
  view->Unlink();
  EXPECT_EQ(view->journal, (std::vector<std::string>{"Listen", "Unlisten", "Reset"}));
  // The view was the only listener, so the component disappears together with the emptied list.
  EXPECT_FALSE(entity->hasMovesListener());
  // Bound again after it became unbound.
  Link(*entity);
  entity->ReplaceMoves(2);
  movesEvents.Execute();
  EXPECT_EQ(view->journal.back(), "moves 2");
}

TEST_F(LinkableUiViewTest, AnEntityOfAnotherContextIsACastError) {
  InputEntity* input = Contexts::sharedInstance().input().CreateEntity();
  // The cast to a game entity fails before OnListen is called, so the journal stays empty and the
  // view is not left half linked.
  EXPECT_THROW(view->Link(*input, Contexts::sharedInstance().input().contextInfo()), std::bad_cast);
  EXPECT_TRUE(view->journal.empty());
}

}  // namespace
}  // namespace UiWindowsTests
