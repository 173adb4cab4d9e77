#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/IObservable.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine::Rx {

// A stream fed by hand. Observers are called in subscription order on the list as it stood
// when the value was sent: one subscribed during a call gets the next value, one disposed
// during a call gets nothing more, not even later in the same send. After OnCompleted the
// subject sends nothing and a new observer is completed at once. Main thread only.
template <class T>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;  // observers belong to one subject
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        auto state = state_;  // an observer may destroy this subject
        if (state->completed) return;
        const std::size_t count = state->slots.size();
        ++state->sending;
        for (std::size_t i = 0; i < count; ++i) {
            auto slot = state->slots[i];
            if (slot->active) slot->observer.OnNext(value);
        }
        state->EndSend();
    }

    void OnCompleted() {
        auto state = state_;
        if (state->completed) return;
        state->completed = true;
        const std::size_t count = state->slots.size();
        ++state->sending;
        for (std::size_t i = 0; i < count; ++i) {
            auto slot = state->slots[i];
            if (!slot->active) continue;
            slot->active = false;
            if (slot->observer.OnCompleted) slot->observer.OnCompleted();
        }
        state->EndSend();
    }

    DisposablePtr Subscribe(Observer<T> observer) { return SubscribeTo(state_, std::move(observer)); }
    DisposablePtr Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    [[nodiscard]] IObservable<T> AsObservable() const {
        return IObservable<T>([weak = std::weak_ptr<State>(state_)](Observer<T> observer) {
            auto state = weak.lock();
            if (!state) return Disposable::Empty();
            return SubscribeTo(state, std::move(observer));
        });
    }

    [[nodiscard]] bool HasObservers() const noexcept {
        return std::any_of(state_->slots.begin(), state_->slots.end(),
                           [](const auto& slot) { return slot->active; });
    }
    [[nodiscard]] bool IsCompleted() const noexcept { return state_->completed; }

private:
    struct Slot {
        Observer<T> observer;
        bool active = true;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int sending = 0;
        bool completed = false;

        // Inactive slots are dropped only when no send is running, so that a callback never
        // destroys the closure it is running in.
        void EndSend() {
            if (--sending > 0) return;
            std::erase_if(slots, [](const auto& slot) { return !slot->active; });
        }
    };

    static DisposablePtr SubscribeTo(const std::shared_ptr<State>& state, Observer<T> observer) {
        if (state->completed) {
            if (observer.OnCompleted) observer.OnCompleted();
            return Disposable::Empty();
        }
        auto slot = std::make_shared<Slot>(Slot{std::move(observer)});
        state->slots.push_back(slot);
        return Disposable::Create([weakState = std::weak_ptr<State>(state), weakSlot = std::weak_ptr<Slot>(slot)] {
            auto slot = weakSlot.lock();
            if (!slot) return;
            slot->active = false;
            if (auto state = weakState.lock(); state && state->sending == 0) {
                std::erase(state->slots, slot);
            }
        });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Engine::Rx
