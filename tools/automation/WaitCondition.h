#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "tools/FrameStep.h"
#include "tools/automation/Condition.h"

namespace Engine::Core {
class Engine;
}

namespace Plugins::UITest::Conditions {

// What fails a scenario whose awaited condition did not come in time.
class TimeoutError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A step that waits for one condition. Each frame it checks the condition first: held, the step
// ends in that same frame; not held while the time waited so far exceeds the time-out, it fails
// with TimeoutError "Operation timed out: " and the condition's text; else the frame's unscaled
// time is added and it waits a frame more. So a condition that never holds is checked once more
// after the time-out has been reached (twice in all with a time-out of 0).
class WaitCondition final : public Tools::IFrameStep {
public:
    WaitCondition(Engine::Core::Engine& engine, std::shared_ptr<ICondition> condition, float timeout);

    bool MoveNext() override;

    [[nodiscard]] const std::shared_ptr<ICondition>& condition() const noexcept { return _condition; }
    [[nodiscard]] float time() const noexcept { return _time; }

private:
    Engine::Core::Engine& _engine;
    std::shared_ptr<ICondition> _condition;
    float _timeout;
    float _time = 0.0f;
};

}  // namespace Plugins::UITest::Conditions
