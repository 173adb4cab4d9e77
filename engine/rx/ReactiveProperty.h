#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/IObservable.h"
#include "engine/rx/Subject.h"

#include <utility>

namespace Engine::Rx {

// A value that tells its observers when it changes. A new observer is first given the
// current value, then every change. Setting a value equal (operator==) to the current one
// notifies nobody; SetValueAndForceNotify always notifies. Main thread only.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;  // observers belong to one property
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    [[nodiscard]] const T& Value() const noexcept { return value_; }

    void Value(T value) {
        if (value == value_) return;
        SetValueAndForceNotify(std::move(value));
    }

    void SetValueAndForceNotify(T value) {
        value_ = std::move(value);
        // Observers get the value that was set, even when one of them sets another.
        const T sent = value_;
        changes_.OnNext(sent);
    }

    DisposablePtr Subscribe(std::function<void(const T&)> onNext) {
        auto subscription = changes_.Subscribe(onNext);
        const T current = value_;
        onNext(current);
        return subscription;
    }

    [[nodiscard]] IObservable<T> AsObservable() const {
        auto changes = changes_.AsObservable();
        const ReactiveProperty* self = this;
        // `changes` goes empty once the property is gone, and then `self` is not read.
        return IObservable<T>([changes, self, alive = std::weak_ptr<bool>(alive_)](Observer<T> observer) {
            if (alive.expired()) return Disposable::Empty();
            auto subscription = changes.Subscribe(observer);
            const T current = self->value_;
            observer.OnNext(current);
            return subscription;
        });
    }

private:
    T value_{};
    Subject<T> changes_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Engine::Rx
