/*
 * Runs automation scenarios against real windows of the window framework instead of hand-placed
 * views. The fixture binds two windows, wires a button to open the second and opens the first, so
 * every test starts with window 1 showing. Scenario steps then press, go back and wait for views,
 * while the fixture's record of announced events shows what the framework did underneath.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/ui/framework/WindowFixture.h"
#include "tools/automation/UiTest.h"
#include "tools/automation/UiTestRunner.h"

namespace {

using namespace UiFrameworkTests;
using Plugins::UITest::ActionStep;
using Plugins::UITest::StepFactory;
using Plugins::UITest::StepPtr;
using Plugins::UITest::StepSequence;
using Plugins::UITest::UiTestRunner;

// These scenarios need no substitutes, but the method must still be overridden for the runner to
// have something to call.
class WindowsScenario final : public Plugins::UITest::UiTest {
public:
    using UiTest::UiTest;
    void SubstituteResources() override {}
};

// Two windows of the window framework on the scene canvas, and a menu button that opens the
// second through the window signals, as the game's buttons do.
struct AutomationWindowsTest : testing::Test, WindowFixture {
    // The bases and the members below are complete before this body runs, so the event system
    // already exists when the button is made. The windows are bound before Start and opened after
    // it.
    AutomationWindowsTest() {
        BindTestWindow<TestWindow<1>, 1>();
        BindTestWindow<TestWindow<2>, 2>();
        Start();
        auto& scores = ui.Widget<Engine::Ui::Button>(canvas, "Scores", {1800, 1000}, {100, 60});
        subscriptions.Add(scores.onClick().Subscribe([this](const Engine::Rx::Unit&) { Open<TestWindow<2>>(); }));
        Open<TestWindow<1>>();
        harness.StepFrames(1);
    }

    StepPtr Steps(std::vector<StepFactory> steps) { return std::make_shared<StepSequence>(std::move(steps)); }

    Engine::Ui::EventSystem events{engine};
    WindowsScenario scenario{engine, events};
    std::ostringstream dump;
    UiTestRunner runner{UiTestRunner::Options{.maxFrames = 600}, &dump};
};

TEST_F(AutomationWindowsTest, AScenarioOpensAWindowByItsButtonAndGoesBack) {
    // Each view check waits until it is met, so no step has to count the frames a window takes to
    // open or close.
    auto result = runner.Run(scenario, Steps({
        [&] { return scenario.AssertUiViewActive<TestView<1>>(); },
        [&] { return scenario.AssertUiViewInactive<TestView<2>>(); },
        [&] { return scenario.Press("GameCanvas/Scores"); },
        [&] { return scenario.AssertUiViewActive<TestView<2>>(); },
        [&] { return scenario.AssertUiViewInactive<TestView<1>>(); },
        [&] { return std::make_shared<ActionStep>([this] { Back(); }); },
        [&] { return scenario.AssertUiViewActive<TestView<1>>(); },
        [&] { return scenario.AssertUiViewInactive<TestView<2>>(); },
    }));
    ASSERT_TRUE(result.passed) << result.error;
    // The first pair comes from the fixture opening window 1. Opening window 2 announces no close
    // for window 1, although its view turns inactive; going back closes window 2 and announces
    // window 1 anew.
    EXPECT_EQ(announced, (std::vector<std::string>{"active:W1", "focus:W1", "active:W2", "focus:W2", "close:W2",
                                                   "active:W1", "focus:W1"}));
}

TEST_F(AutomationWindowsTest, AWindowThatNeverOpensFailsWithTheViewItWaitedFor) {
    // Half a second is far less than the cap of 600 frames, so the error names the awaited view
    // and not the frame limit.
    auto result = runner.Run(scenario, scenario.AssertUiViewActive<TestView<2>>(false, 0.5f));
    EXPECT_EQ(result.error, "Operation timed out: Active view(TestView<2>)");
    EXPECT_NE(dump.str().find("Operation timed out: Active view(TestView<2>)"), std::string::npos);
    EXPECT_EQ(runner.Run(scenario, scenario.AssertUiViewActive<TestView<1>>(true, 0.1f)).error,
              "Operation timed out: Active view(TestView<1>)")
        << "the project canvas is another canvas, and this scene has none";
}

}  // namespace
