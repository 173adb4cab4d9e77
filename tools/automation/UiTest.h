#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/automation/Conditions.h"
#include "tools/automation/EntityMatch.h"
#include "tools/automation/Steps.h"
#include "tools/automation/UiViewConditions.h"
#include "tools/automation/WaitCondition.h"

namespace Engine::Core {
class Engine;
class SceneObject;
}  // namespace Engine::Core
namespace Engine::Ui {
class EventSystem;
}

namespace Plugins::UITest {

// The base of a scenario that drives the running game like a player: its steps press buttons,
// load scenes and wait for what the screen shows. Each waiting step gives up after its time-out
// (2 s unless said) with "Operation timed out: " and the awaited condition's text. The runner
// calls SetUp before the scenario and TearDown after it, and advances the steps once per frame
// on the main thread (see UiTestRunner). Presses go through the given event system, as the
// player's clicks do.
class UiTest {
public:
    static constexpr float DefaultTimeoutS = 2.0f;

    UiTest(Engine::Core::Engine& engine, Engine::Ui::EventSystem& eventSystem)
        : _engine(engine), _eventSystem(eventSystem) {}
    virtual ~UiTest() = default;
    UiTest(const UiTest&) = delete;  // a scenario drives one engine
    UiTest& operator=(const UiTest&) = delete;

    // Empties the substitution registry, then lets the scenario register its substitutes, so
    // that the containers built afterwards bind them.
    virtual void SetUp();
    virtual void SubstituteResources() = 0;
    // Empties the substitution registry and destroys the object holding the project-wide
    // context, so that the next scenario composes the project anew.
    virtual void TearDown();

    [[nodiscard]] Engine::Core::Engine& engine() const noexcept { return _engine; }
    [[nodiscard]] Engine::Ui::EventSystem& eventSystem() const noexcept { return _eventSystem; }

    // Loads the scene alone (single mode) and waits until it is the active scene.
    [[nodiscard]] StepPtr LoadScene(std::string name) const;
    // Waits for the object at the path, then presses it as below.
    [[nodiscard]] StepPtr Press(std::string path) const;
    // Waits until the object carries a button, logs "Button pressed: <name>", sends it one click
    // through the event system, and waits a frame for what the click started.
    [[nodiscard]] StepPtr Press(Engine::Core::SceneObject& object) const;

    [[nodiscard]] StepPtr ObjectActive(std::string path) const;
    [[nodiscard]] StepPtr AssertObjectActive(std::string path) const { return ObjectActive(std::move(path)); }
    [[nodiscard]] StepPtr ObjectInactive(std::string path) const;
    [[nodiscard]] StepPtr AssertObjectInactive(std::string path) const { return ObjectInactive(std::move(path)); }
    // ObjectActive (ObjectInactive) of each path, in order.
    [[nodiscard]] StepPtr AssertObjectArrayActive(const std::vector<std::string>& paths) const;
    [[nodiscard]] StepPtr AssertObjectArrayInactive(const std::vector<std::string>& paths) const;
    [[nodiscard]] StepPtr AssertLabel(std::string path, std::string text) const;
    [[nodiscard]] StepPtr AssertToggle(std::string path, bool isOn) const;
    [[nodiscard]] StepPtr AssertSlider(std::string path, float value) const;
    [[nodiscard]] StepPtr AssertObjectEulerRotationZ(std::string path, Utils::Interval interval) const;
    [[nodiscard]] StepPtr WaitFor(std::shared_ptr<Conditions::ICondition> condition,
                                  float timeoutS = DefaultTimeoutS) const;

    template <class TView>
    [[nodiscard]] StepPtr AssertUiViewActive(bool projectScope = false, float timeoutS = DefaultTimeoutS) const {
        return WaitFor(std::make_shared<::UITest::Custom::Conditions::UiViewActive<TView>>(_engine, projectScope), timeoutS);
    }
    template <class TView>
    [[nodiscard]] StepPtr AssertUiViewInactive(bool projectScope = false, float timeoutS = DefaultTimeoutS) const {
        return WaitFor(std::make_shared<::UITest::Custom::Conditions::UiViewInactive<TView>>(_engine, projectScope),
                       timeoutS);
    }
    // A builder named for the check; the caller sets the rest and calls Build for the step.
    template <class TEntity>
    [[nodiscard]] typename ::UITest::Custom::Conditions::EntityMatchCase<TEntity>::Builder AssertEntityMatch(
        std::string conditionName) const {
        typename ::UITest::Custom::Conditions::EntityMatchCase<TEntity>::Builder builder(_engine);
        builder.SetConditionName(std::move(conditionName));
        return builder;
    }

private:
    Engine::Core::Engine& _engine;
    Engine::Ui::EventSystem& _eventSystem;
};

}  // namespace Plugins::UITest
