#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/IObservable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

#include <type_traits>

namespace Engine::Rx {

// An action that others can listen to (a button press, a consent answer). Execute passes
// its parameter to every subscriber while CanExecute holds, and does nothing otherwise.
template <class T = Unit>
class ReactiveCommand {
public:
    explicit ReactiveCommand(bool canExecute = true) : canExecute_(canExecute) {}
    ReactiveCommand(const ReactiveCommand&) = delete;  // subscribers belong to one command
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;

    // True when the subscribers were called.
    bool Execute(const T& parameter) {
        if (!canExecute_.Value()) return false;
        executed_.OnNext(parameter);
        return true;
    }
    bool Execute()
        requires std::is_same_v<T, Unit>
    {
        return Execute(Unit{});
    }

    [[nodiscard]] ReactiveProperty<bool>& CanExecute() noexcept { return canExecute_; }

    DisposablePtr Subscribe(std::function<void(const T&)> onNext) { return executed_.Subscribe(std::move(onNext)); }
    [[nodiscard]] IObservable<T> AsObservable() const { return executed_.AsObservable(); }

private:
    ReactiveProperty<bool> canExecute_;
    Subject<T> executed_;
};

}  // namespace Engine::Rx
