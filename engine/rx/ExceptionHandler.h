#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace Engine::Rx {

// Receives what a timer, dispatch or tween callback threw. The engine installs one that
// logs, so that one failing callback does not keep the others due in the same frame from
// running; with none installed the exception leaves the frame step as it is.
using ExceptionHandler = std::function<void(std::exception_ptr)>;

template <class Callback>
void InvokeGuarded(const ExceptionHandler& handler, Callback&& callback) {
    if (!handler) {
        std::forward<Callback>(callback)();
        return;
    }
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        handler(std::current_exception());
    }
}

}  // namespace Engine::Rx
