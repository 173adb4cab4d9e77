/*
 * Polls a condition once per advance and fails when its time runs out.
 */
#include "tools/automation/WaitCondition.h"

#include "engine/core/Engine.h"

namespace Plugins::UITest::Conditions {

WaitCondition::WaitCondition(Engine::Core::Engine& engine, std::shared_ptr<ICondition> condition, float timeout)
    : _engine(engine), _condition(std::move(condition)), _timeout(timeout) {
    if (!_condition) throw std::invalid_argument("[WaitCondition] A wait needs a condition");
}

bool WaitCondition::MoveNext() {
    if (_condition->Satisfied()) return false;
    if (_time > _timeout) throw TimeoutError("Operation timed out: " + _condition->ToString());
    // With a time-out of 2 s and frames of 0.5 s, the sixth check is the one that throws, at 2.5
    // s.
    _time += _engine.time().unscaledDeltaTime();
    return true;
}

}  // namespace Plugins::UITest::Conditions
