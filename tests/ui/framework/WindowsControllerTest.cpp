/*
 * Drives the windows controller of the Local layer through signals and its interface, and checks
 * which windows are shown, which has focus, which name is current and what is announced. Six
 * window types cover the combinations of the pop-up and stay-shown marks. Most of the stack rules
 * sit in a table of scripts, whose steps are run in turn on one shared fixture and compared as
 * short texts. The tests after it look at callback counts, view creation, opening by name, failing
 * opens and signals of another layer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/di/DiException.h"
#include "ui/framework/IWindowsController.h"
#include "ui/framework/SignalOpenRootWindow.h"
#include "ui/framework/WindowState.h"
#include "tests/ui/framework/WindowFixture.h"

using namespace UiFrameworkTests;

namespace {

// N and M are normal windows, P1 and P2 pop-ups, H a normal window that stays shown when
// covered, Q a pop-up that does.
using N = TestWindow<1>;
using M = TestWindow<2>;
using P1 = TestWindow<3, IPopUp>;
using P2 = TestWindow<4, IPopUp>;
using H = TestWindow<5, INoneHidden>;
using Q = TestWindow<6, IPopUp, INoneHidden>;

// Entry i belongs to the window with Id i + 1, so this order has to match the aliases above and
// the list of states in Shown.
const char* const Names[] = {"N", "M", "P1", "P2", "H", "Q"};

struct WindowsControllerTest : testing::Test, WindowFixture {
  WindowsControllerTest() {
    BindTestWindow<N, 1>();
    BindTestWindow<M, 2>();
    BindTestWindow<P1, 3>();
    BindTestWindow<P2, 4>();
    BindTestWindow<H, 5>();
    BindTestWindow<Q, 6>();
    Start();
    windows = context.Container().Resolve<IWindowsController>();
  }

  template <int Id>
  TestController<Id>& Controller() {
    return *context.Container().Resolve<TestController<Id>>();
  }

  // The shown windows bottom to top in creation order, a focused one marked with "*".
  std::string Shown() {
    // The text follows the Ids and not the stack: with H opened first and N on top of it, the
    // result is still N* H.
    std::vector<std::pair<bool, bool>> states = {State<1>(), State<2>(), State<3>(), State<4>(), State<5>(), State<6>()};
    std::string text;
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (!states[i].first) continue;
      if (!text.empty()) text += " ";
      text += std::string(Names[i]) + (states[i].second ? "*" : "");
    }
    return text;
  }

  template <int Id>
  std::pair<bool, bool> State() {
    // A mismatch is reported with EXPECT and not ASSERT, because ASSERT returns without a value
    // and cannot be used in a function that returns one.
    auto& c = Controller<Id>();
    EXPECT_EQ(c.IsActive(), c.view().sceneObject().activeSelf()) << "W" << Id << " view and controller disagree";
    return {c.IsActive(), c.InFocus()};
  }

  // The name outlives its window: once the last window is closed, the scripts still expect that
  // window's name here.
  std::string Current() { return context.Container().Resolve<WindowState>()->CurrentWindowName(); }
  // Empties the list after joining it, so each call reports just the signals since the one before,
  // which lets a script state them step by step.
  std::string Announced() {
    std::string text;
    for (const auto& a : announced) text += (text.empty() ? "" : ",") + a;
    announced.clear();
    return text;
  }

  std::shared_ptr<IWindowsController> windows;
};

// An action and what must hold right after it. Opening P1 over N, for example, expects N P1* as
// shown, W3 as current and active:W3,focus:W3 as announced.
struct Step {
  std::string action;  // "open X", "back", "root", "reset"
  std::string shown;
  std::string current;
  std::string announced;
};

}  // namespace

TEST_F(WindowsControllerTest, StackScripts) {
  // Open takes its window as a template argument, which a string cannot choose at run time, so
  // each name maps to a closure with the type already fixed.
  const std::map<std::string, std::function<void()>> opens = {
      {"N", [this] { Open<N>(); }},   {"M", [this] { Open<M>(); }}, {"P1", [this] { Open<P1>(); }},
      {"P2", [this] { Open<P2>(); }}, {"H", [this] { Open<H>(); }}, {"Q", [this] { Open<Q>(); }},
  };
  struct Script {
    const char* name;
    std::vector<Step> steps;
  };
  // A normal window hides all below it except windows marked INoneHidden, while a pop-up hides the
  // pop-up under it and leaves the normal window visible. So M over N, P1 and P2 leaves only M,
  // and going back restores N and P2 but not P1, which P2 still covers. Root closes one window at
  // a time, which is why P1 is announced as active on the way from M to N. A window opened twice
  // is on the stack twice and needs two backs.
  const std::vector<Script> scripts = {
      {"normal over normal",
       {{"open N", "N*", "W1", "active:W1,focus:W1"},
        {"open M", "M*", "W2", "active:W2,focus:W2"},
        {"back", "N*", "W1", "close:W2,active:W1,focus:W1"},
        {"back", "", "W1", "close:W1"}}},
      {"pop-up over normal",
       {{"open N", "N*", "W1", "active:W1,focus:W1"},
        {"open P1", "N P1*", "W3", "active:W3,focus:W3"},
        {"back", "N*", "W1", "close:W3,active:W1,focus:W1"}}},
      {"pop-up over pop-up",
       {{"open N", "N*", "W1", "active:W1,focus:W1"},
        {"open P1", "N P1*", "W3", "active:W3,focus:W3"},
        {"open P2", "N P2*", "W4", "active:W4,focus:W4"},
        {"back", "N P1*", "W3", "close:W4,active:W3,focus:W3"},
        {"back", "N*", "W1", "close:W3,active:W1,focus:W1"}}},
      {"normal over pop-ups",
       {{"open N", "N*", "W1", "active:W1,focus:W1"},
        {"open P1", "N P1*", "W3", "active:W3,focus:W3"},
        {"open P2", "N P2*", "W4", "active:W4,focus:W4"},
        {"open M", "M*", "W2", "active:W2,focus:W2"},
        {"back", "N P2*", "W4", "close:W2,active:W4,focus:W4"},
        {"back", "N P1*", "W3", "close:W4,active:W3,focus:W3"},
        {"back", "N*", "W1", "close:W3,active:W1,focus:W1"}}},
      {"pop-ups that stay shown",
       {{"open N", "N*", "W1", "active:W1,focus:W1"},
        {"open Q", "N Q*", "W6", "active:W6,focus:W6"},
        {"open P1", "N P1* Q", "W3", "active:W3,focus:W3"},
        {"back", "N Q*", "W6", "close:W3,active:W6,focus:W6"}}},
      {"a normal window that stays shown",
       {{"open H", "H*", "W5", "active:W5,focus:W5"},
        {"open N", "N* H", "W1", "active:W1,focus:W1"},
        {"back", "H*", "W5", "close:W1,active:W5,focus:W5"}}},
      {"back on an empty stack", {{"back", "", "", ""}}},
      {"the same window twice",
       {{"open N", "N*", "W1", "active:W1,focus:W1"},
        {"open N", "N*", "W1", "active:W1,focus:W1"},
        {"back", "N*", "W1", "close:W1,active:W1,focus:W1"},
        {"back", "", "W1", "close:W1"},
        {"back", "", "W1", ""}}},
      {"open root",
       {{"open N", "N*", "W1", "active:W1,focus:W1"},
        {"root", "N*", "W1", ""},
        {"open P1", "N P1*", "W3", "active:W3,focus:W3"},
        {"open M", "M*", "W2", "active:W2,focus:W2"},
        {"root", "N*", "W1", "close:W2,active:W3,focus:W3,close:W3,active:W1,focus:W1"}}},
      {"reset",
       {{"open N", "N*", "W1", "active:W1,focus:W1"},
        {"open P1", "N P1*", "W3", "active:W3,focus:W3"},
        {"reset", "", "W1", "close:W3,active:W1,focus:W1,close:W1"},
        {"open P2", "P2*", "W4", "active:W4,focus:W4"},
        {"back", "", "W4", "close:W4"}}},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    for (const Step& step : script.steps) {
      SCOPED_TRACE(step.action);
      // The part after the five characters of "open " is the key, so "open P1" looks up P1; a
      // window name missing from the map makes at throw.
      if (step.action == "back") Back();
      else if (step.action == "root") context.Container().Bus().Fire(SignalOpenRootWindow{}, EWindowLayer::Local);
      else if (step.action == "reset") windows->Reset();
      else opens.at(step.action.substr(5))();
      EXPECT_EQ(Shown(), step.shown);
      EXPECT_EQ(Current(), step.current);
      EXPECT_EQ(Announced(), step.announced);
    }
    // The scripts share one fixture, so each must leave the stack, the announcements and the
    // current name clean for the next.
    windows->Reset();
    EXPECT_TRUE(windows->Windows().empty());
    EXPECT_EQ(Shown(), "");
    // Every state a window was given has been taken back.
    EXPECT_EQ(Controller<1>().StateDepth() + Controller<2>().StateDepth() + Controller<3>().StateDepth() +
                  Controller<4>().StateDepth() + Controller<5>().StateDepth() + Controller<6>().StateDepth(),
              0u);
    announced.clear();
    // Reset keeps the last name, but the script that goes back on an empty stack expects no name
    // at all.
    context.Container().Resolve<WindowState>()->CurrentWindowName("");
  }
}

// Opening N gives one show and focus true, M over it gives one hide and focus false, and going
// back gives the second show and focus true.
TEST_F(WindowsControllerTest, UncoveringAWindowShowsItAndGivesItFocusAgain) {
  Open<N>();
  Open<M>();
  Back();
  auto& n = Controller<1>();
  EXPECT_EQ(n.shows, 2);
  EXPECT_EQ(n.hides, 1);
  EXPECT_EQ(n.focus, (std::vector<bool>{true, false, true}));
  Open<P1>();  // stays shown: no show or hide, only focus
  EXPECT_EQ(n.shows, 2);
  EXPECT_EQ(n.focus.back(), false);
}

TEST_F(WindowsControllerTest, ViewsAreCreatedHiddenUnderTheCanvasAfterTheirWakeUp) {
  // Resolving the controller is enough to get its view; no window has been opened at this point.
  auto& view = Controller<1>().view();
  EXPECT_TRUE(view.awoken);
  EXPECT_FALSE(view.sceneObject().activeSelf());
  EXPECT_EQ(view.transform().parent(), &canvas.transform());
  // The window made active last draws its views above the others.
  Open<N>();
  Open<P1>();
  EXPECT_EQ(canvas.transform().GetChild(canvas.transform().childCount() - 1), &Controller<3>().view().transform());
}

TEST_F(WindowsControllerTest, OpeningByNameFindsTheBoundWindowAndAnUnknownNameIsLoggedAndIgnored) {
  // The lookup goes by what Name returns, so W2 is the window called M in this file.
  SignalExtensions::OpenWindow(context.Container().Bus(), std::string("W2"), EWindowLayer::Local);
  EXPECT_EQ(Shown(), "M*");
  SignalExtensions::OpenWindow(context.Container().Bus(), std::string("Nothing"), EWindowLayer::Local);
  EXPECT_EQ(Shown(), "M*");
  // M is still the only entry: the unknown name neither adds a window nor closes one.
  EXPECT_EQ(windows->Windows().size(), 1u);
  EXPECT_TRUE(harness.log().Contains(Engine::Core::LogType::Warning, "[WindowsController] No window named \"Nothing\""));
}

TEST_F(WindowsControllerTest, OpeningATypeTheContainerCannotResolveFailsAtTheSender) {
  // Declared but neither defined nor bound, so the call compiles and the container has nothing to
  // resolve. The exception passes through the bus to the code that fired the signal, and the stack
  // stays empty.
  class Unbound;
  EXPECT_THROW(Open<Unbound>(), Engine::Di::DiException);
  EXPECT_TRUE(windows->Windows().empty());
}

TEST_F(WindowsControllerTest, OnlyTheLayersOwnSignalsDriveIt) {
  // The signal is declared for the Project layer as well, so the fire below has a channel of its
  // own; the controller, bound for Local, must not react to it.
  context.Container().Bus().DeclareSignal<SignalOpenWindow>(EWindowLayer::Project);
  SignalExtensions::OpenWindow<N>(context.Container().Bus(), EWindowLayer::Project);
  EXPECT_TRUE(windows->Windows().empty());
  windows->Reset();  // on an empty stack
  EXPECT_TRUE(windows->Windows().empty());
}
