/*
 * Tests a kit that drives a running scene by scripted steps: conditions inspect the scene, steps
 * wait for them or act on it, and a runner plays a step frame by frame and reports success, error,
 * frame count and log. The fixture builds a small screen, and a test either asks a condition
 * directly through Satisfied and ToString or hands a step from the scenario to the runner. A wait
 * that times out carries its condition's text into the runner's error, so the tests compare whole
 * messages. Substitutes and the shared contexts are static state that outlives a test unless it is
 * reset.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/SceneContextHost.h"
#include "engine/di/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Contexts.h"
#include "presentation/views/EntityLink.h"
#include "tools/automation/GameObjectExtensions.h"
#include "shell/ResourceSubstitute.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/UiBuilder.h"
#include "tools/automation/UiTest.h"
#include "tools/automation/UiTestRunner.h"
#include "ui/framework/UiView.h"

namespace {

using namespace Plugins::UITest;
using namespace Plugins::UITest::Conditions;
using Engine::Core::SceneObject;
using Engine::Core::Vector2;
using Plugins::UITest::Utils::Interval;

// The view conditions find a view by its type and print the type's name, so two empty types are
// enough to tell the menu from the score.
class MenuView final : public Ui::Framework::UiView {};
class ScoreView final : public Ui::Framework::UiView {};

// No object carries this component until a test adds it, so a search by component type starts with
// no match.
struct Marker final : Engine::Core::Copyable<Marker, Engine::Core::Behaviour> {};

struct SomeService {};

// A scenario whose substitutes the tests set.
class Scenario final : public UiTest {
public:
    using UiTest::UiTest;
    // Adds a substitute on each call, so a test can see both how often the runner asked for
    // substitutes and whether they are there while a step runs.
    void SubstituteResources() override {
        ++substitutions;
        ContainerUtil::ResourceSubstitute::AddSubstitute(std::make_shared<SomeService>());
    }
    int substitutions = 0;
};

// A small screen: a scene canvas with a menu, a label, a toggle, a slider and a dial, and a
// project canvas above it.
struct KitTest : testing::Test {
    // Members are initialised in the order they are declared: the harness must come first because
    // the engine reference is taken from it, and the event system, the builder and the scenario
    // are all built on that engine. The canvases must likewise precede the widgets placed on them.
    TestSupport::EngineHarness harness;
    Engine::Core::Engine& engine = harness.engine();
    Engine::Ui::EventSystem events{engine};
    TestSupport::UiBuilder ui{engine};
    SceneObject& canvas = ui.Canvas("GameCanvas");
    // The sorting order is what is passed here beyond a name; views placed on this canvas are the
    // ones the view conditions look for when their project flag is true.
    SceneObject& projectCanvas = ui.Canvas("ProjectCanvas", Engine::Ui::Canvas::ProjectSortingOrder);
    Engine::Ui::Button& ok = ui.Widget<Engine::Ui::Button>(canvas, "Ok", {10, 10}, {100, 40});
    Engine::Ui::Text& label = ui.Widget<Engine::Ui::Text>(canvas, "Moves", {10, 60}, {100, 40});
    Engine::Ui::Toggle& toggle = ui.Widget<Engine::Ui::Toggle>(canvas, "Sound", {10, 110}, {100, 40});
    Engine::Ui::Slider& slider = ui.Widget<Engine::Ui::Slider>(canvas, "Volume", {10, 160}, {100, 40});
    // A bare rectangle without Button, Text or EntityLink, for the cases where an object exists
    // but lacks the component asked for.
    SceneObject& plain = ui.Rect(canvas, "Plain", {200, 10}, {50, 50});
    std::ostringstream dump;
    // At the 30 frames a second the tests reckon with, 300 frames are 10 seconds, so the default
    // two-second time-out of a press is reached before the cap.
    UiTestRunner runner{UiTestRunner::Options{.maxFrames = 300}, &dump};
    Scenario scenario{engine, events};

    // The values set here are the ones the widget checks expect later: text 12, toggle on and
    // slider 0.5. Changing one changes the expected messages in the case table too.
    void SetUp() override {
        harness.StepFrames(1);
        label.text("12");
        toggle.isOn(true);
        slider.value(0.5f);
    }

    // The same scenario object serves every call within a test, so its substitution count adds up
    // over runs, and the dump stream likewise keeps earlier output until a test empties it.
    ScenarioResult Run(const StepPtr& step) { return runner.Run(scenario, step); }
};

TEST_F(KitTest, AWaitEndsInTheFrameItsConditionHoldsAndFailsOneCheckAfterItsTimeOut) {
    int checks = 0;
    // The counter makes the number of checks visible: it becomes 1 at the first check, so the
    // condition holds at once and the wait must end without a second look.
    auto holds = std::make_shared<BoolCondition>([&] { return ++checks > 0; });
    ScenarioResult passed = Run(scenario.WaitFor(holds));
    EXPECT_TRUE(passed.passed) << passed.error;
    EXPECT_EQ(passed.frames, 1);
    EXPECT_EQ(checks, 1);

    checks = 0;
    auto never = std::make_shared<BoolCondition>([&] { return ++checks < 0; }, "never");
    // A time-out of 0 still leaves room for a second check: the first frame finds the condition
    // unmet, and the second finds it unmet with the time used up and fails the step.
    ScenarioResult failed = Run(scenario.WaitFor(never, 0.0f));
    EXPECT_FALSE(failed.passed);
    EXPECT_EQ(checks, 2) << "with a time-out of 0 the condition is checked in two frames";
    EXPECT_EQ(failed.frames, 2);
    EXPECT_EQ(failed.error, "Operation timed out: BoolCondition(never)");

    // A condition without a function counts as unmet instead of raising std::bad_function_call,
    // and its text falls back to the name of the function type because no description was given.
    EXPECT_FALSE(BoolCondition(nullptr).Satisfied());
    EXPECT_EQ(BoolCondition(nullptr).ToString(), "BoolCondition(std::function<bool ()>)");
}

TEST_F(KitTest, PressByPathClicksTheButtonThroughTheEventSystemAndWaitsAFrame) {
    int clicks = 0;
    auto subscription = ok.onClick().Subscribe([&](const auto&) { ++clicks; });
    // The click is counted by a subscriber of the button itself, so a count of 1 shows that the
    // press reached the button exactly once and was not merely logged.
    ScenarioResult result = Run(scenario.Press("GameCanvas/Ok"));
    ASSERT_TRUE(result.passed) << result.error;
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(result.frames, 2) << "the press happens in the first frame and the step ends a frame later";
    EXPECT_NE(std::find(result.log.begin(), result.log.end(), "[Log] Button pressed: Ok"), result.log.end());
}

TEST_F(KitTest, PressOnAnObjectThatNeverAppearsTimesOutAfterTwoSeconds) {
    SceneObject& hidden = ui.Widget<Engine::Ui::Button>(canvas, "Later", {300, 10}, {50, 50}).sceneObject();
    // The button exists but is inactive, which for ObjectAppeared is the same as not having
    // appeared; the press therefore waits instead of clicking a hidden button.
    hidden.SetActive(false);
    ScenarioResult result = Run(scenario.Press("GameCanvas/Later"));
    EXPECT_EQ(result.error, "Operation timed out: ObjectAppeared(GameCanvas/Later)");
    // Two seconds at 30 frames a second are 60 frames; the tolerance of 0.1 seconds allows about 3
    // frames either way, so the test does not hang on the exact frame of the time-out.
    EXPECT_NEAR(static_cast<float>(result.frames) / 30.0f, 2.0f, 0.1f);
}

TEST_F(KitTest, ButtonAccessibleSaysWhyAnObjectCannotBePressed) {
    ButtonAccessible button(ok.sceneObject());
    EXPECT_TRUE(button.Satisfied());
    EXPECT_EQ(button.ToString(), "Button Ok is accessible");

    ButtonAccessible noButton(plain);
    EXPECT_FALSE(noButton.Satisfied());
    EXPECT_EQ(noButton.ToString(), "GameObject Plain does not have a Button component attached");

    // The condition was built while the object was alive and must outlast it: after the
    // destruction has had a frame to take effect, it reports the object as not found, still by its
    // name, instead of reaching into a dead object.
    engine.Destroy(plain);
    harness.StepFrames(1);
    EXPECT_FALSE(noButton.Satisfied());
    EXPECT_EQ(noButton.ToString(), "Button Plain not found");
}

// Each check can fail for a missing object, an inactive one, a missing component or a wrong value,
// and the table pins the wording of these faults. Objects are named by path, as in
// GameCanvas/Moves, or by bare name, as in Sound.
TEST_F(KitTest, WidgetChecksNameTheirFaultAndAreMetExactlyWhenThereIsNone) {
    SceneObject& hiddenLabel = ui.Widget<Engine::Ui::Text>(canvas, "Hidden", {300, 60}, {50, 50}).sceneObject();
    hiddenLabel.SetActive(false);
    struct Case {
        std::shared_ptr<ICondition> condition;
        std::string text;  // empty: met
    };
    // The rows for Hidden also fix the order of the checks: that object carries a Text but no
    // Toggle or Slider, yet the toggle and slider checks call it inactive, so activity is tested
    // before the component.
    const Case cases[] = {
        {std::make_shared<LabelTextAppeared>(engine, "GameCanvas/Moves", "12"), ""},
        {std::make_shared<LabelTextAppeared>(engine, "GameCanvas/Moves", "13"),
         "Label GameCanvas/Moves\n text expected: 13,\n actual: 12"},
        {std::make_shared<LabelTextAppeared>(engine, "GameCanvas/Gone", "12"), "Label object GameCanvas/Gone does not exist"},
        {std::make_shared<LabelTextAppeared>(engine, "GameCanvas/Hidden", "12"), "Label object GameCanvas/Hidden is inactive"},
        {std::make_shared<LabelTextAppeared>(engine, "Plain", "12"), "Label object Plain has no Text attached"},
        {std::make_shared<ToggleValueAppeared>(engine, "Sound", true), ""},
        {std::make_shared<ToggleValueAppeared>(engine, "Sound", false), "Toggle Sound\n value expected: False,\n actual: True"},
        {std::make_shared<ToggleValueAppeared>(engine, "Gone", true), "Toggle object Gone does not exist"},
        {std::make_shared<ToggleValueAppeared>(engine, "Hidden", true), "Toggle object Hidden is inactive"},
        {std::make_shared<ToggleValueAppeared>(engine, "Moves", true), "Toggle object Moves has no Toggle attached"},
        {std::make_shared<AssertSliderValue>(engine, "Volume", 0.5f), ""},
        {std::make_shared<AssertSliderValue>(engine, "Volume", 0.25f), "Slider Volume\n value expected: 0.25,\n actual: 0.5"},
        {std::make_shared<AssertSliderValue>(engine, "Gone", 0.5f), "Slider object Gone does not exist"},
        {std::make_shared<AssertSliderValue>(engine, "Hidden", 0.5f), "Slider object Hidden is inactive"},
        {std::make_shared<AssertSliderValue>(engine, "Moves", 0.5f), "Slider object Moves has no Slider attached"},
        {std::make_shared<ObjectRotationZCondition>(engine, "Gone", Interval{0, 10}), "Object Gone does not exist"},
        {std::make_shared<ObjectRotationZCondition>(engine, "Hidden", Interval{0, 10}), "Object Hidden is inactive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // One field gives both expectations: an empty text demands that the condition is met and
        // prints nothing, any other text demands that it is unmet and prints exactly that fault.
        EXPECT_EQ(c.condition->Satisfied(), c.text.empty());
        EXPECT_EQ(c.condition->ToString(), c.text);
    }

    // The same fault text comes back through a step, now behind the time-out prefix, so a failed
    // scenario tells the actual value and not only that time ran out.
    ScenarioResult result = Run(scenario.AssertLabel("GameCanvas/Moves", "13"));
    EXPECT_EQ(result.error, "Operation timed out: Label GameCanvas/Moves\n text expected: 13,\n actual: 12");
    EXPECT_TRUE(Run(scenario.AssertToggle("Sound", true)).passed);
    EXPECT_TRUE(Run(scenario.AssertSlider("Volume", 0.5f)).passed);
}

// Two values count as equal when their difference is strictly below the larger of two bounds:
// eight denormals, which matters near zero, and a millionth of the larger magnitude, which matters
// elsewhere.
TEST(AssertSliderValue, ToleranceIsEightSmallestDenormalsOrAMillionthOfTheLargerValue) {
    constexpr float denormal = std::numeric_limits<float>::denorm_min();
    EXPECT_TRUE(AssertSliderValue::Approximately(0.0f, 7 * denormal));
    EXPECT_FALSE(AssertSliderValue::Approximately(0.0f, 8 * denormal)) << "the bound itself is outside";
    // The smallest normal float is 2 to the power of 23, or 8388608, denormals, so closeness to
    // zero is judged far more strictly than by the usual float limits.
    EXPECT_FALSE(AssertSliderValue::Approximately(0.0f, std::numeric_limits<float>::min()))
        << "the smallest normal float is far more than eight denormals";
    // At a million the relative bound is about 1: a difference of 0.5 lies inside it and one of
    // 1.5 outside. Floats of this size are 0.0625 apart, so both literals are exact.
    EXPECT_TRUE(AssertSliderValue::Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(AssertSliderValue::Approximately(1000000.0f, 1000001.5f));
    EXPECT_TRUE(AssertSliderValue::Approximately(-0.0f, 0.0f));
}

TEST_F(KitTest, RotationBoundsBelongToTheInterval) {
    SceneObject& dial = ui.Rect(canvas, "Dial", {300, 300}, {50, 50});
    dial.transform().eulerAngles({0, 0, 30});
    // The angle is read back because the rotation may not return exactly 30. Intervals that begin
    // or end at the value read then test the bound itself and not a rounding error beside it.
    const float z = dial.transform().eulerAngles().z;
    EXPECT_TRUE(ObjectRotationZCondition(engine, "Dial", Interval{z, z + 10}).Satisfied());
    EXPECT_TRUE(ObjectRotationZCondition(engine, "Dial", Interval{z - 10, z}).Satisfied());
    ObjectRotationZCondition outside(engine, "Dial", Interval{40, 50});
    EXPECT_FALSE(outside.Satisfied());
    EXPECT_EQ(outside.ToString(), "Object Dial\n z expected inside: Origin: 40, End: 50,\n actual: " + ConditionText::Of(z));
    EXPECT_EQ(Interval({10, 20}).ToString(), "Origin: 10, End: 20");
    // The step is given 5 degrees of room on both sides, since here only the way through the
    // scenario matters and not the bounds.
    EXPECT_TRUE(Run(scenario.AssertObjectEulerRotationZ("GameCanvas/Dial", {25, 35})).passed);
}

TEST_F(KitTest, ObjectsAppearAndDisappearByPathAndByComponent) {
    SceneObject& banner = ui.Rect(canvas, "Banner", {0, 0}, {10, 10});
    ObjectAppeared<> appeared(engine, "GameCanvas/Banner");
    ObjectDisappeared<> disappeared(engine, "GameCanvas/Banner");
    EXPECT_TRUE(appeared.Satisfied());
    // A successful check leaves the object it found in Obj, so a caller can go on to use that
    // object without searching again.
    EXPECT_EQ(appeared.Obj.Get(), &banner);
    EXPECT_FALSE(disappeared.Satisfied());
    EXPECT_EQ(appeared.ToString(), "ObjectAppeared(GameCanvas/Banner)");
    EXPECT_EQ(disappeared.ToString(), "ObjectDisappeared(GameCanvas/Banner)");

    // Both conditions are made before any object has the component, and their answers change once
    // it is added and again once its object is inactive, which shows that they search anew at each
    // check.
    ObjectAppeared<Marker> marked(engine);
    ObjectDisappeared<Marker> unmarked(engine);
    EXPECT_FALSE(marked.Satisfied()) << "no object has the component";
    EXPECT_TRUE(unmarked.Satisfied());
    banner.AddComponent<Marker>();
    EXPECT_TRUE(marked.Satisfied());
    banner.SetActive(false);
    EXPECT_FALSE(appeared.Satisfied());
    EXPECT_TRUE(disappeared.Satisfied());
    EXPECT_FALSE(marked.Satisfied()) << "the component's object is inactive";
    EXPECT_TRUE(unmarked.Satisfied());
    // The marker's printed name comes from the same helper instead of being written out, because
    // the spelling of a type in an unnamed namespace differs between compilers.
    const std::string markerName = Engine::Di::TypeNameOf<Marker>();
    EXPECT_EQ(marked.ToString(), "Plugins::UITest::Conditions::ObjectAppeared<" + markerName + "> ''");

    // An object that never existed counts as inactive just like one that was switched off, so the
    // list may mix both.
    ScenarioResult result = Run(scenario.AssertObjectArrayInactive({"GameCanvas/Banner", "Gone"}));
    EXPECT_TRUE(result.passed) << result.error;
    // Ok is active and raises no complaint; the error names the banner, the one entry that kept
    // the list from being met.
    EXPECT_EQ(Run(scenario.AssertObjectArrayActive({"Ok", "GameCanvas/Banner"})).error,
              "Operation timed out: ObjectAppeared(GameCanvas/Banner)");
}

// An animation check answers false, without raising an error, when the object is missing, has no
// animator, or is not playing the clip. Adding a state is not enough; it must have been started by
// Play.
TEST_F(KitTest, AnimationPlayingAsksTheAnimatorForTheNamedClip) {
    SceneObject& banner = ui.Rect(canvas, "Banner", {0, 0}, {10, 10});
    auto& animator = banner.AddComponent<Engine::Core::Animator>();
    animator.AddState("Win", 1.0f);
    ObjectAnimationPlaying win(engine, "Banner", "Win");
    EXPECT_FALSE(win.Satisfied());
    animator.Play("Win");
    EXPECT_TRUE(win.Satisfied());
    EXPECT_FALSE(ObjectAnimationPlaying(engine, "Banner", "playing").Satisfied());
    EXPECT_FALSE(ObjectAnimationPlaying(engine, "Gone", "Win").Satisfied());
    EXPECT_FALSE(ObjectAnimationPlaying(engine, "Ok", "Win").Satisfied()) << "no animator";
    EXPECT_EQ(win.ToString(), "Plugins::UITest::Conditions::ObjectAnimationPlaying 'Win'");
}

TEST_F(KitTest, LoadSceneWaitsUntilTheSceneIsActive) {
    // The scene is registered with an empty builder, as only the change of the active scene is
    // observed. The condition made before loading is asked again afterwards and must see the new
    // scene.
    engine.scenes().RegisterScene("Game", [](Engine::Core::Scene) {});
    SceneLoaded loaded(engine, "Game");
    EXPECT_FALSE(loaded.Satisfied());
    EXPECT_EQ(loaded.ToString(), "Plugins::UITest::SceneLoaded 'Game'");
    ScenarioResult result = Run(scenario.LoadScene("Game"));
    ASSERT_TRUE(result.passed) << result.error;
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), "Game");
    EXPECT_TRUE(loaded.Satisfied());
}

// Being inactive is more than not being active: the condition needs a view of the type on the
// chosen canvas, so it fails where there is none. Without the flag, the scene canvas is searched.
TEST_F(KitTest, ViewConditionsLookOnTheProjectOrTheSceneCanvas) {
    using UITest::Custom::Conditions::UiViewActive;
    using UITest::Custom::Conditions::UiViewInactive;
    SceneObject& menu = ui.Rect(canvas, "Menu", {0, 0}, {10, 10});
    menu.AddComponent<MenuView>();
    SceneObject& score = ui.Rect(projectCanvas, "Score", {0, 0}, {10, 10});
    score.AddComponent<ScoreView>();
    score.SetActive(false);

    EXPECT_TRUE(UiViewActive<MenuView>(engine).Satisfied());
    EXPECT_FALSE(UiViewActive<MenuView>(engine, true).Satisfied()) << "not on the project canvas";
    EXPECT_TRUE(UiViewInactive<ScoreView>(engine, true).Satisfied());
    EXPECT_FALSE(UiViewInactive<ScoreView>(engine, false).Satisfied()) << "none on the scene canvas";
    EXPECT_FALSE(UiViewActive<ScoreView>(engine, true).Satisfied());
    EXPECT_EQ(UiViewActive<MenuView>(engine).ToString(), "Active view(MenuView)");
    EXPECT_EQ(UiViewInactive<MenuView>(engine).ToString(), "Inactive view(MenuView)");

    SceneObject& second = ui.Rect(canvas, "Menu2", {0, 0}, {10, 10});
    second.AddComponent<MenuView>();
    // Active demands exactly one active view of the type: with two active it fails, and with one
    // of them switched off it holds again. Inactive stays unmet even then, since two views exist.
    EXPECT_FALSE(UiViewActive<MenuView>(engine).Satisfied()) << "two active views of the type";
    second.SetActive(false);
    EXPECT_TRUE(UiViewActive<MenuView>(engine).Satisfied());
    EXPECT_FALSE(UiViewInactive<MenuView>(engine).Satisfied()) << "two views, of a type that is not abstract";

    EXPECT_TRUE(Run(scenario.AssertUiViewInactive<ScoreView>(true)).passed);
    EXPECT_EQ(Run(scenario.AssertUiViewActive<ScoreView>(true, 0.1f)).error, "Operation timed out: Active view(ScoreView)");
}

// The contexts live in a static shared instance, so a new one is installed both before and after
// each test; otherwise entities made by one test would be counted by the next.
struct EntityKitTest : KitTest {
    void SetUp() override {
        KitTest::SetUp();
        Contexts::sharedInstance(std::make_unique<Contexts>());
    }
    void TearDown() override { Contexts::sharedInstance(std::make_unique<Contexts>()); }
    GameContext& game() { return Contexts::sharedInstance().game(); }
    using Builder = UITest::Custom::Conditions::EntityMatchCase<GameEntity>::Builder;
};

// The tests are built so that two conditions can fail together, because only the reported reason
// shows which was tried first. An empty context is a case of its own: it never matches and gives
// no reason.
TEST_F(EntityKitTest, EntityMatchTriesCustomThenCountThenEachEntity) {
    const auto players = [](GameEntity& e) { return e.isPlayer(); };
    EXPECT_EQ(Run(scenario.AssertEntityMatch<GameEntity>("Empty").SetTimeout(0.0f).Build()).error,
              "Operation timed out: EntityMatch(Empty : )")
        << "an empty Game context never matches";

    // One entity that is not a player makes the context non-empty while the filtered list stays
    // empty, which separates an empty context from a filter that lets nothing through.
    GameEntity* other = game().CreateEntity();
    ScenarioResult none = Run(scenario.AssertEntityMatch<GameEntity>("NoPlayers").SetEntityFilter(players).Build());
    EXPECT_TRUE(none.passed) << "no count condition: an empty filtered list matches";
    EXPECT_EQ(none.frames, 1);

    ScenarioResult count =
        Run(scenario.AssertEntityMatch<GameEntity>("OnePlayer").SetEntityFilter(players).SetCount(1).SetTimeout(0.1f).Build());
    EXPECT_EQ(count.error, "Operation timed out: EntityMatch(OnePlayer : Unexpected count case, actual count: 0)");

    GameEntity* player = game().CreateEntity();
    player->isPlayer(true);
    // One player exists, so both the count of 2 and the custom match on 5 would fail; the message
    // names the custom case, which proves that it is tried before the count.
    auto custom = scenario.AssertEntityMatch<GameEntity>("Custom")
                      .SetEntityFilter(players)
                      .SetCount(2)
                      .SetCustomMatch([](const std::vector<GameEntity*>& list) { return list.size() == 5; })
                      .SetTimeout(0.0f)
                      .Build();
    EXPECT_EQ(Run(custom).error, "Operation timed out: EntityMatch(Custom : Unexpected custom match case)");

    // Without a filter both entities are examined: the first passes, the player does not, and a
    // single failing entity is enough to fail the match.
    auto each = scenario.AssertEntityMatch<GameEntity>("Alive")
                    .SetEntityMatch([](GameEntity& e) { return !e.isPlayer(); })
                    .SetTimeout(0.0f)
                    .Build();
    EXPECT_EQ(Run(each).error, "Operation timed out: EntityMatch(Alive : Unexpected entity match case)");
    // Turning the first entity into a player brings the filtered list to 2, so the count condition
    // is now met.
    other->isPlayer(true);
    EXPECT_TRUE(Run(scenario.AssertEntityMatch<GameEntity>("Two").SetEntityFilter(players).SetCount(2).Build()).passed);
}

TEST_F(EntityKitTest, AnEntityLinkCountsOnlyWhileItHoldsAnEntity) {
    using Plugins::UITest::Utils::GameObjectExtensions;
    EXPECT_FALSE(GameObjectExtensions::HasEntityLink(plain));
    auto& link = plain.AddComponent<Ecs::Views::EntityLink>();
    EXPECT_FALSE(GameObjectExtensions::HasEntityLink(plain)) << "a link to nothing";
    // The component alone is not a link, so the answer must follow Link and Unlink although the
    // component stays on the object throughout.
    link.Link(*game().CreateEntity(), game().contextInfo());
    EXPECT_TRUE(GameObjectExtensions::HasEntityLink(plain));
    link.Unlink();
    EXPECT_FALSE(GameObjectExtensions::HasEntityLink(plain));
}

TEST_F(KitTest, TheRunnerCapsFramesDumpsTheLogOfAFailureAndFailsOnLoggedExceptions) {
    auto forever = std::make_shared<BoolCondition>([] { return false; }, "forever");
    // The cap of 5 frames is far below the 60 seconds the step may wait, so the run ends by the
    // cap and the error speaks of frames instead of a time-out.
    UiTestRunner capped(UiTestRunner::Options{.maxFrames = 5}, &dump);
    // Logged before the run starts, so it must be missing from the result's log and from the dump,
    // which hold the scenario's single warning.
    Engine::Core::Log::Message("before the scenario");
    ScenarioResult result = capped.Run(scenario, std::make_shared<StepSequence>(std::vector<StepFactory>{
                                                     [] { return std::make_shared<ActionStep>([] {
                                                              Engine::Core::Log::Warning("[Scenario] waiting on");
                                                          }); },
                                                     [&] { return scenario.WaitFor(forever, 60.0f); }}));
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.frames, 5);
    EXPECT_EQ(result.error, "The scenario did not end within 5 frames");
    EXPECT_EQ(result.log, std::vector<std::string>{"[Warning] [Scenario] waiting on"});
    EXPECT_EQ(dump.str(),
              "Scenario failed after 5 frames: The scenario did not end within 5 frames\n"
              "Log of the scenario (1 lines):\n"
              "  [Warning] [Scenario] waiting on\n");

    // The stream still holds the first failure's dump; emptying it ensures that the exception
    // searched for below comes from the second run.
    dump.str("");
    SceneObject& broken = engine.CreateObject("Broken");
    // The exception from Update does not escape to the test: it ends up in the log, and the runner
    // fails the run in that first frame instead of waiting on for 60 seconds.
    struct Throws final : Engine::Core::Copyable<Throws, Engine::Core::Behaviour> {
        void Update() override { throw std::runtime_error("boom"); }
    };
    broken.AddComponent<Throws>();
    ScenarioResult logged = runner.Run(scenario, scenario.WaitFor(forever, 60.0f));
    EXPECT_EQ(logged.error, "An exception was logged: boom");
    EXPECT_EQ(logged.frames, 1);
    EXPECT_NE(dump.str().find("[Exception] boom"), std::string::npos) << dump.str();
}

TEST_F(KitTest, SetUpSubstitutesAfreshAndTearDownDisposesTheProjectContext) {
    // Leaves a substitute of the very type the scenario adds itself, so the run succeeds only if
    // the old one is cleared before the scenario's are added.
    ContainerUtil::ResourceSubstitute::AddSubstitute(std::make_shared<SomeService>());
    SceneObject& holder = engine.CreateObject("ProjectContext");
    // The last argument marks the host as project-wide; the second host below passes false, and
    // that difference decides which object is gone after the run.
    auto& host = holder.AddComponent<Engine::Core::SceneContextHost>(
        [] { return std::make_shared<Engine::Di::ProjectContext>(); }, true);
    host.Run();
    SceneObject& sceneHolder = engine.CreateObject("SceneContext");
    sceneHolder.AddComponent<Engine::Core::SceneContextHost>([] { return std::shared_ptr<Engine::Di::Context>(); }, false);

    std::shared_ptr<SomeService> during;
    // The step copies the substitute out while the scenario is running; the same lookup after the
    // run must find nothing, so substitutes last only as long as the run.
    ScenarioResult result = Run(std::make_shared<ActionStep>(
        [&] { ContainerUtil::ResourceSubstitute::GetSubstituteData<SomeService>(during); }));
    ASSERT_TRUE(result.passed) << result.error << " (a substitute left from before must not make SetUp fail)";
    EXPECT_EQ(scenario.substitutions, 1);
    EXPECT_NE(during, nullptr);
    std::shared_ptr<SomeService> after;
    EXPECT_FALSE(ContainerUtil::ResourceSubstitute::GetSubstituteData<SomeService>(after));
    // A destroyed object is looked for only after another frame, so that its removal has taken
    // effect.
    harness.StepFrames(1);
    EXPECT_EQ(engine.Find("ProjectContext"), nullptr);
    EXPECT_NE(engine.Find("SceneContext"), nullptr) << "only the project-wide context goes";
}

}  // namespace
