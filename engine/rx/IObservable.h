#pragma once

#include "engine/rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine::Rx {

// The value of a stream whose events carry nothing (clicks, "elapsed").
struct Unit {
    friend constexpr bool operator==(Unit, Unit) noexcept { return true; }
};

template <class T>
struct Observer {
    std::function<void(const T&)> OnNext;
    std::function<void()> OnCompleted;  // may be empty
};

// A stream of values: a copyable handle to a subscribe function. Each Subscribe starts
// its own run (a timer's subscription is its own timer). Disposing the returned
// subscription stops further calls; it may be disposed from inside its own callbacks.
//
// Streams built from subjects and timers hold their source weakly: a subscription made
// after the source has gone does nothing, and disposing one afterwards is harmless.
template <class T>
class IObservable {
public:
    using SubscribeFunction = std::function<DisposablePtr(Observer<T>)>;

    IObservable() = default;  // the empty stream: never calls back
    explicit IObservable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    DisposablePtr Subscribe(Observer<T> observer) const {
        if (!subscribe_) return Disposable::Empty();
        return subscribe_(std::move(observer));
    }
    DisposablePtr Subscribe(std::function<void(const T&)> onNext,
                            std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    // Passes on the values for which `predicate` holds.
    [[nodiscard]] IObservable<T> Where(std::function<bool(const T&)> predicate) const {
        auto source = *this;
        return IObservable<T>([source, predicate = std::move(predicate)](Observer<T> observer) {
            return source.Subscribe(
                [predicate, onNext = observer.OnNext](const T& value) {
                    if (predicate(value)) onNext(value);
                },
                observer.OnCompleted);
        });
    }

    // Passes on `selector` of each value.
    template <class Selector, class R = std::decay_t<std::invoke_result_t<Selector, const T&>>>
    [[nodiscard]] IObservable<R> Select(Selector selector) const {
        auto source = *this;
        return IObservable<R>([source, selector = std::move(selector)](Observer<R> observer) {
            return source.Subscribe(
                [selector, onNext = observer.OnNext](const T& value) { onNext(selector(value)); },
                observer.OnCompleted);
        });
    }

    // Passes on values while `predicate` holds; the first value for which it fails is not
    // passed on, ends the source's subscription and completes the stream.
    [[nodiscard]] IObservable<T> TakeWhile(std::function<bool(const T&)> predicate) const {
        auto source = *this;
        return IObservable<T>([source, predicate = std::move(predicate)](Observer<T> observer) {
            auto gate = std::make_shared<Gate>();
            return gate->Attach(source.Subscribe(
                [gate, predicate, observer](const T& value) {
                    if (gate->done) return;
                    if (predicate(value)) {
                        observer.OnNext(value);
                        return;
                    }
                    gate->Finish(observer.OnCompleted);
                },
                [gate, onCompleted = observer.OnCompleted] { gate->Finish(onCompleted); }));
        });
    }

    // Passes on the first `count` values, then ends the source's subscription and completes.
    [[nodiscard]] IObservable<T> Take(int count) const {
        auto source = *this;
        return IObservable<T>([source, count](Observer<T> observer) {
            if (count <= 0) {
                if (observer.OnCompleted) observer.OnCompleted();
                return Disposable::Empty();
            }
            auto gate = std::make_shared<Gate>();
            auto left = std::make_shared<int>(count);
            return gate->Attach(source.Subscribe(
                [gate, left, observer](const T& value) {
                    if (gate->done) return;
                    observer.OnNext(value);
                    if (--*left == 0) gate->Finish(observer.OnCompleted);
                },
                [gate, onCompleted = observer.OnCompleted] { gate->Finish(onCompleted); }));
        });
    }

    [[nodiscard]] IObservable<T> First() const { return Take(1); }

private:
    // Ends an operator's run once: drops the source subscription and completes downstream.
    // The source may call back while Subscribe is still running; a finish then is applied
    // as soon as the subscription is known.
    struct Gate : std::enable_shared_from_this<Gate> {
        bool done = false;
        DisposablePtr upstream;

        void Finish(const std::function<void()>& onCompleted) {
            if (done) return;
            done = true;
            if (auto held = std::move(upstream)) held->Dispose();
            if (onCompleted) onCompleted();
        }
        DisposablePtr Attach(DisposablePtr subscription) {
            if (done) {
                subscription->Dispose();
            } else {
                upstream = std::move(subscription);
            }
            return Disposable::Create([self = this->shared_from_this()] {
                self->done = true;
                if (auto held = std::move(self->upstream)) held->Dispose();
            });
        }
    };

    SubscribeFunction subscribe_;
};

}  // namespace Engine::Rx
