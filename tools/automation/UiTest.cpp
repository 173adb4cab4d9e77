/*
 * Builds the steps of a user-interface scenario out of waits, actions and nested sequences.
 * Calling one of the step methods only assembles a step; the loading and clicking happen later,
 * when the step is advanced. The checks by path go through WaitFor, so a state that is not there
 * yet is given time before it fails. Several steps hold a plain pointer to the UiTest that made
 * them, so it must outlive them.
 */
#include "tools/automation/UiTest.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneContextHost.h"
#include "engine/di/Context.h"
#include "engine/ui/EventSystem.h"
#include "shell/ResourceSubstitute.h"

namespace Plugins::UITest {

using Conditions::WaitCondition;

void UiTest::SetUp() {
    ContainerUtil::ResourceSubstitute::Clear();
    SubstituteResources();
}

void UiTest::TearDown() {
    ContainerUtil::ResourceSubstitute::Clear();
    for (const auto& object : _engine.world().objects()) {
        if (object->isDestroyed()) continue;
        const auto* host = object->GetComponent<Engine::Core::SceneContextHost>();
        // The cast gives null for an empty pointer and for a context of another kind, so hosts of
        // other contexts are passed over.
        if (host && std::dynamic_pointer_cast<Engine::Di::ProjectContext>(host->context())) {
            _engine.Destroy(*object);
            // Leaving at once means the loop does not go on through the object list after Destroy.
            return;
        }
    }
}

StepPtr UiTest::WaitFor(std::shared_ptr<Conditions::ICondition> condition, float timeoutS) const {
    return std::make_shared<WaitCondition>(_engine, std::move(condition), timeoutS);
}

StepPtr UiTest::LoadScene(std::string name) const {
    auto sequence = std::make_shared<StepSequence>();
    // The name is captured by copy because the action runs after this call has returned.
    sequence->Then(std::make_shared<ActionStep>(
        [this, name] { _engine.scenes().LoadSceneAsync(name, Engine::Core::LoadSceneMode::Single); }));
    sequence->Then(WaitFor(std::make_shared<SceneLoaded>(_engine, name)));
    return sequence;
}

StepPtr UiTest::Press(std::string path) const {
    // The wait and the factory below share this one condition, which is how the object found by
    // the first reaches the second.
    auto appeared = std::make_shared<Conditions::ObjectAppeared<>>(_engine, std::move(path));
    auto sequence = std::make_shared<StepSequence>();
    sequence->Then(WaitFor(appeared));
    // The object was found active in the frame the wait ended, which is the frame this runs in.
    sequence->Then([this, appeared]() -> StepPtr {
        if (Engine::Core::SceneObject* found = appeared->Obj.Get()) return Press(*found);
        return WaitFor(appeared);
    });
    return sequence;
}

StepPtr UiTest::Press(Engine::Core::SceneObject& object) const {
    // The click may come many frames after this call, so the action asks the handle for the object
    // when it runs and does nothing if it gets null.
    Engine::Core::Handle<Engine::Core::SceneObject> button(object);
    auto sequence = std::make_shared<StepSequence>();
    sequence->Then(WaitFor(std::make_shared<Conditions::ButtonAccessible>(object)));
    sequence->Then(std::make_shared<ActionStep>([this, button] {
        Engine::Core::SceneObject* pressed = button.Get();
        if (!pressed) return;
        Engine::Core::Log::Message("Button pressed: " + pressed->name());
        _eventSystem.Click(*pressed);
    }));
    // The wait starts in the frame of the click: its first advance turns 1 into 0 and holds the
    // sequence, and the next frame's advance ends it.
    sequence->Then(std::make_shared<WaitFrames>(1));
    return sequence;
}

StepPtr UiTest::ObjectActive(std::string path) const {
    return WaitFor(std::make_shared<Conditions::ObjectAppeared<>>(_engine, std::move(path)));
}

StepPtr UiTest::ObjectInactive(std::string path) const {
    return WaitFor(std::make_shared<Conditions::ObjectDisappeared<>>(_engine, std::move(path)));
}

StepPtr UiTest::AssertObjectArrayActive(const std::vector<std::string>& paths) const {
    auto sequence = std::make_shared<StepSequence>();
    // Each path gets a wait of its own with a fresh time-out, so three paths may take about 6 s in
    // all. An empty list ends at the first advance.
    for (const std::string& path : paths) sequence->Then([this, path] { return ObjectActive(path); });
    return sequence;
}

StepPtr UiTest::AssertObjectArrayInactive(const std::vector<std::string>& paths) const {
    auto sequence = std::make_shared<StepSequence>();
    // The paths are checked in turn, so one that has passed is not looked at again while later
    // ones are awaited.
    for (const std::string& path : paths) sequence->Then([this, path] { return ObjectInactive(path); });
    return sequence;
}

StepPtr UiTest::AssertLabel(std::string path, std::string text) const {
    return WaitFor(std::make_shared<Conditions::LabelTextAppeared>(_engine, std::move(path), std::move(text)));
}

StepPtr UiTest::AssertToggle(std::string path, bool isOn) const {
    return WaitFor(std::make_shared<Conditions::ToggleValueAppeared>(_engine, std::move(path), isOn));
}

StepPtr UiTest::AssertSlider(std::string path, float value) const {
    return WaitFor(std::make_shared<Conditions::AssertSliderValue>(_engine, std::move(path), value));
}

StepPtr UiTest::AssertObjectEulerRotationZ(std::string path, Utils::Interval interval) const {
    return WaitFor(std::make_shared<Conditions::ObjectRotationZCondition>(_engine, std::move(path), interval));
}

}  // namespace Plugins::UITest
