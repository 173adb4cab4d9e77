#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "tools/FrameStep.h"

namespace Plugins::UITest {

using StepPtr = std::shared_ptr<Tools::IFrameStep>;
// Makes a step when its turn comes, so that it can use what the steps before it found.
using StepFactory = std::function<StepPtr()>;

// Steps run one after the other: each runs to its end before the next is made and started, and
// the next starts in the frame in which the one before it ended. An empty factory result is
// skipped.
class StepSequence final : public Tools::IFrameStep {
public:
    StepSequence() = default;
    explicit StepSequence(std::vector<StepFactory> steps) : _steps(steps.begin(), steps.end()) {}

    StepSequence& Then(StepFactory step) {
        _steps.push_back(std::move(step));
        return *this;
    }
    StepSequence& Then(StepPtr step) {
        return Then([step = std::move(step)] { return step; });
    }

    bool MoveNext() override;

private:
    std::deque<StepFactory> _steps;
    StepPtr _current;
};

// Runs an action and ends, in the frame it is reached.
class ActionStep final : public Tools::IFrameStep {
public:
    explicit ActionStep(std::function<void()> action) : _action(std::move(action)) {}
    bool MoveNext() override {
        if (_action) _action();
        return false;
    }

private:
    std::function<void()> _action;
};

// Waits the given number of frames and ends in the frame after the last one waited.
class WaitFrames final : public Tools::IFrameStep {
public:
    explicit WaitFrames(int frames = 1) : _left(frames) {}
    bool MoveNext() override { return _left-- > 0; }

private:
    int _left;
};

}  // namespace Plugins::UITest
