/*
 * Advances a queue of lazily made steps, one at a time.
 */
#include "tools/automation/Steps.h"

namespace Plugins::UITest {

bool StepSequence::MoveNext() {
    for (;;) {
        if (!_current) {
            if (_steps.empty()) return false;
            // The factory leaves the queue before it is called, so one that throws is not called
            // again.
            StepFactory next = std::move(_steps.front());
            _steps.pop_front();
            _current = next ? next() : nullptr;
            if (!_current) continue;
        }
        if (_current->MoveNext()) return true;
        _current.reset();
    }
}

}  // namespace Plugins::UITest
