#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "engine/di/TypeName.h"
#include "tools/automation/ConditionText.h"

namespace Plugins::UITest::Conditions {

// Something a scenario waits for on the running game, checked once per frame. Its text says what
// was awaited (or, for the checks of one widget, what is wrong with it) and is what a time-out
// reports; building it may look at the scene again.
class ICondition {
public:
    virtual ~ICondition() = default;
    [[nodiscard]] virtual bool Satisfied() = 0;
    [[nodiscard]] virtual std::string ToString() = 0;
};

// The base of most conditions: the path of the scene object to inspect and the expected value.
// Its text is the condition's full type name and the expected value in single quotes.
template <class T>
class Condition : public ICondition {
public:
    Condition() = default;
    explicit Condition(T param) : Param(std::move(param)) {}
    Condition(std::string objectName, T param) : ObjectName(std::move(objectName)), Param(std::move(param)) {}

    [[nodiscard]] std::string ToString() override {
        return Engine::Di::TypeName(typeid(*this)) + " '" + ConditionText::Of(Param) + "'";
    }

    std::string ObjectName;
    T Param{};
};

}  // namespace Plugins::UITest::Conditions
