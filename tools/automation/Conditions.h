#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/TypeName.h"
#include "tools/automation/Condition.h"
#include "tools/automation/Interval.h"

#if defined(__FAST_MATH__)
#error "The slider check's tolerance is a denormal float, which fast-math flushes to zero"
#endif

namespace Engine::Ui {
class Slider;
class Text;
class Toggle;
}  // namespace Engine::Ui

// The general conditions of the automation kit: objects by path or by component, buttons, widget
// values, rotations, animations and free-form checks. Objects are found as the engine finds them
// (by name or "a/b/c" path, active objects only), except where a check must tell a missing object
// from an inactive one. A missing object never throws; it keeps the condition unmet and its text
// says so.
namespace Plugins::UITest::Conditions {

// The first live object with a TComponent, in creation order, active or not; null when none.
template <class TComponent>
[[nodiscard]] Engine::Core::SceneObject* FirstObjectWith(Engine::Core::Engine& engine) {
    for (const auto& object : engine.world().objects())
        if (!object->isDestroyed() && object->template GetComponent<TComponent>()) return object.get();
    return nullptr;
}

// The object at Path is there and active in the hierarchy; the object found is kept in Obj.
// Written "ObjectAppeared(<path>)". With a component type T instead: the first object the engine
// finds with a T is active in the hierarchy.
template <class T = void>
class ObjectAppeared : public Condition<std::string> {
public:
    explicit ObjectAppeared(Engine::Core::Engine& engine, std::string param = {})
        : Condition<std::string>(std::move(param)), _engine(engine) {}
    [[nodiscard]] bool Satisfied() override {
        const Engine::Core::SceneObject* object = FirstObjectWith<T>(_engine);
        return object && object->activeInHierarchy();
    }

private:
    Engine::Core::Engine& _engine;
};

template <>
class ObjectAppeared<void> : public Condition<std::string> {
public:
    ObjectAppeared(Engine::Core::Engine& engine, std::string path)
        : Condition<std::string>(path, path), Path(std::move(path)), _engine(engine) {}
    [[nodiscard]] bool Satisfied() override {
        Obj = _engine.Find(Path);
        return Obj && Obj->activeInHierarchy();
    }
    [[nodiscard]] std::string ToString() override { return "ObjectAppeared(" + Path + ")"; }

    std::string Path;
    Engine::Core::Handle<Engine::Core::SceneObject> Obj;

protected:
    Engine::Core::Engine& _engine;
};

// The negation of ObjectAppeared: written "ObjectDisappeared(<path>)"; with a component type T,
// no object has a T or the first one is not active in the hierarchy.
template <class T = void>
class ObjectDisappeared : public Condition<std::string> {
public:
    explicit ObjectDisappeared(Engine::Core::Engine& engine, std::string param = {})
        : Condition<std::string>(std::move(param)), _engine(engine) {}
    [[nodiscard]] bool Satisfied() override {
        const Engine::Core::SceneObject* object = FirstObjectWith<T>(_engine);
        return !object || !object->activeInHierarchy();
    }

private:
    Engine::Core::Engine& _engine;
};

template <>
class ObjectDisappeared<void> : public ObjectAppeared<void> {
public:
    using ObjectAppeared<void>::ObjectAppeared;
    [[nodiscard]] bool Satisfied() override { return !ObjectAppeared<void>::Satisfied(); }
    [[nodiscard]] std::string ToString() override { return "ObjectDisappeared(" + Path + ")"; }
};

// The object can be pressed: it is still there and carries a button.
class ButtonAccessible final : public Condition<std::string> {
public:
    explicit ButtonAccessible(Engine::Core::SceneObject& button);
    [[nodiscard]] bool Satisfied() override;
    [[nodiscard]] std::string ToString() override;

private:
    Engine::Core::Handle<Engine::Core::SceneObject> _button;
};

// The checks of one widget's value. Each is met exactly when its error text is empty, and its
// text is that error text, found anew: "<Kind> object <path> does not exist", "... is inactive",
// "... has no <Widget> attached", or on a wrong value "<Kind> <path>", then on new lines
// " <what> expected: <expected>," and " actual: <actual>".
class LabelTextAppeared final : public Condition<std::string> {
public:
    LabelTextAppeared(Engine::Core::Engine& engine, std::string path, std::string text)
        : Condition<std::string>(std::move(path), std::move(text)), _engine(engine) {}
    [[nodiscard]] bool Satisfied() override { return ToString().empty(); }
    [[nodiscard]] std::string ToString() override;

private:
    Engine::Core::Engine& _engine;
};

class ToggleValueAppeared final : public Condition<bool> {
public:
    ToggleValueAppeared(Engine::Core::Engine& engine, std::string path, bool isOn)
        : Condition<bool>(std::move(path), isOn), _engine(engine) {}
    [[nodiscard]] bool Satisfied() override { return ToString().empty(); }
    [[nodiscard]] std::string ToString() override;

private:
    Engine::Core::Engine& _engine;
};

// The slider's value is approximately the expected one (see Approximately).
class AssertSliderValue final : public Condition<float> {
public:
    AssertSliderValue(Engine::Core::Engine& engine, std::string path, float value)
        : Condition<float>(std::move(path), value), _engine(engine) {}
    [[nodiscard]] bool Satisfied() override { return ToString().empty(); }
    [[nodiscard]] std::string ToString() override;

    // |a - b| is less than the larger of a millionth of the larger magnitude and eight times the
    // smallest positive float (a denormal): equal within rounding, however small or large.
    [[nodiscard]] static bool Approximately(float a, float b) noexcept;

private:
    Engine::Core::Engine& _engine;
};

// The object's z Euler angle in degrees, in [0, 360), lies inside the interval, bounds included.
class ObjectRotationZCondition final : public Condition<Utils::Interval> {
public:
    ObjectRotationZCondition(Engine::Core::Engine& engine, std::string path, Utils::Interval interval)
        : Condition<Utils::Interval>(std::move(path), interval), _engine(engine) {}
    [[nodiscard]] bool Satisfied() override { return ToString().empty(); }
    [[nodiscard]] std::string ToString() override;

private:
    Engine::Core::Engine& _engine;
};

// The object's animator is playing the clip (state) named Param. A missing object or animator
// is not playing.
class ObjectAnimationPlaying final : public Condition<std::string> {
public:
    ObjectAnimationPlaying(Engine::Core::Engine& engine, std::string path, std::string clip)
        : Condition<std::string>(std::move(path), std::move(clip)), _engine(engine) {}
    [[nodiscard]] bool Satisfied() override;

private:
    Engine::Core::Engine& _engine;
};

// A check written as a function; without one it is never met. Written "BoolCondition(<getter>)",
// the getter's text being what the scenario calls it, else the function's type.
class BoolCondition final : public Condition<std::string> {
public:
    explicit BoolCondition(std::function<bool()> getter, std::string getterText = {})
        : _getter(std::move(getter)),
          _getterText(getterText.empty() ? Engine::Di::TypeNameOf<std::function<bool()>>() : std::move(getterText)) {}
    [[nodiscard]] bool Satisfied() override { return _getter && _getter(); }
    [[nodiscard]] std::string ToString() override { return "BoolCondition(" + _getterText + ")"; }

private:
    std::function<bool()> _getter;
    std::string _getterText;
};

}  // namespace Plugins::UITest::Conditions

namespace Plugins::UITest {

// The active scene has the name Param.
class SceneLoaded final : public Conditions::Condition<std::string> {
public:
    SceneLoaded(Engine::Core::Engine& engine, std::string name)
        : Conditions::Condition<std::string>(std::move(name)), _engine(engine) {}
    [[nodiscard]] bool Satisfied() override { return _engine.scenes().GetActiveScene().name() == Param; }

private:
    Engine::Core::Engine& _engine;
};

}  // namespace Plugins::UITest
