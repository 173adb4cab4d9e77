/*
 * Checks buttons, widget values, rotations and animations in the running scene, and words what is
 * wrong with them. The label, toggle, slider and rotation checks do their whole work in ToString:
 * it finds the object afresh, compares, and returns an empty text on success. Their Satisfied only
 * tests that text for emptiness, so any wording returned on success would leave the condition
 * unmet until the time-out. The button and animation checks decide in Satisfied instead.
 */
#include "tools/automation/Conditions.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tools/automation/GameObjectExtensions.h"

namespace Plugins::UITest::Conditions {

static_assert(std::numeric_limits<float>::has_denorm == std::denorm_present,
              "the slider check's tolerance needs denormal floats");

namespace {

// The widget W on the object at path, or why there is none ("<kind> object <path> ...").
template <class W>
struct WidgetLookup {
    // Null exactly when error is set. The callers use it within the same call and look it up again
    // on the next check.
    W* widget = nullptr;
    std::string error;
};

// Searches inactive objects too, since otherwise an inactive object would be reported as one that
// does not exist. The kind opens the error text and widgetName names the component, which differ
// for a label: "Label object a/b has no Text attached".
template <class W>
WidgetLookup<W> FindWidget(Engine::Core::Engine& engine, const std::string& path, std::string_view kind,
                           std::string_view widgetName) {
    const std::string subject = std::string(kind) + " object " + path;
    Engine::Core::SceneObject* object = Utils::GameObjectExtensions::FindIncludingInactive(engine.world(), path);
    if (!object) return {nullptr, subject + " does not exist"};
    if (!object->activeInHierarchy()) return {nullptr, subject + " is inactive"};
    W* widget = object->GetComponent<W>();
    if (!widget) return {nullptr, subject + " has no " + std::string(widgetName) + " attached"};
    return {widget, {}};
}

// Never empty, so a mismatch cannot be taken for success by the Satisfied of the check that
// returns it.
std::string Mismatch(std::string_view kind, const std::string& path, std::string_view what, const std::string& expected,
                     const std::string& actual) {
    return std::string(kind) + " " + path + "\n " + std::string(what) + " expected: " + expected + ",\n actual: " + actual;
}

}  // namespace

// The name is copied into the base so that ToString can still report it once the handle yields no
// object.
ButtonAccessible::ButtonAccessible(Engine::Core::SceneObject& button)
    : Condition<std::string>(button.name(), button.name()), _button(button) {}

bool ButtonAccessible::Satisfied() {
    const Engine::Core::SceneObject* button = _button.Get();
    return button && button->GetComponent<Engine::Ui::Button>();
}

// Has a text for success as well, so Satisfied cannot rely on emptiness here.
std::string ButtonAccessible::ToString() {
    const Engine::Core::SceneObject* button = _button.Get();
    if (!button) return "Button " + ObjectName + " not found";
    if (!button->GetComponent<Engine::Ui::Button>())
        return "GameObject " + button->name() + " does not have a Button component attached";
    return "Button " + button->name() + " is accessible";
}

std::string LabelTextAppeared::ToString() {
    auto found = FindWidget<Engine::Ui::Text>(_engine, ObjectName, "Label", "Text");
    if (!found.widget) return found.error;
    const std::string& actual = found.widget->text();
    return actual == Param ? std::string() : Mismatch("Label", ObjectName, "text", Param, actual);
}

std::string ToggleValueAppeared::ToString() {
    auto found = FindWidget<Engine::Ui::Toggle>(_engine, ObjectName, "Toggle", "Toggle");
    if (!found.widget) return found.error;
    const bool actual = found.widget->isOn();
    return actual == Param ? std::string()
                           : Mismatch("Toggle", ObjectName, "value", ConditionText::Of(Param), ConditionText::Of(actual));
}

bool AssertSliderValue::Approximately(float a, float b) noexcept {
    // For 100 the tolerance is about 1e-4, so 100.00005 matches and 100.0002 does not. For 0
    // against 0 the relative part is 0, and only the denormal floor lets the strict comparison
    // below succeed. A NaN on either side never matches.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

std::string AssertSliderValue::ToString() {
    auto found = FindWidget<Engine::Ui::Slider>(_engine, ObjectName, "Slider", "Slider");
    if (!found.widget) return found.error;
    const float actual = found.widget->value();
    return Approximately(actual, Param)
               ? std::string()
               : Mismatch("Slider", ObjectName, "value", ConditionText::Of(Param), ConditionText::Of(actual));
}

std::string ObjectRotationZCondition::ToString() {
    const std::string subject = "Object " + ObjectName;
    Engine::Core::SceneObject* object = Utils::GameObjectExtensions::FindIncludingInactive(_engine.world(), ObjectName);
    if (!object) return subject + " does not exist";
    if (!object->activeInHierarchy()) return subject + " is inactive";
    // Read once, so the angle reported is the one that was tested.
    const float z = object->transform().eulerAngles().z;
    if (Param.Contains(z)) return {};
    return subject + "\n z expected inside: " + Param.ToString() + ",\n actual: " + ConditionText::Of(z);
}

// Keeps the inherited text, which gives the type and the clip but not the object's path.
bool ObjectAnimationPlaying::Satisfied() {
    const Engine::Core::SceneObject* object = _engine.Find(ObjectName);
    const auto* animator = object ? object->GetComponent<Engine::Core::Animator>() : nullptr;
    return animator && animator->IsPlaying(Param);
}

}  // namespace Plugins::UITest::Conditions
