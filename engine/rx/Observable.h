#pragma once

#include "engine/rx/IObservable.h"
#include "engine/rx/MainThreadScheduler.h"

#include <cstdint>
#include <memory>

namespace Engine::Rx {

// The timer streams. Each subscription starts its own timer, counted from the moment of
// subscribing (see MainThreadScheduler for the exact frames); disposing the subscription
// stops it. A timer sends 0 and completes; an interval sends 0, 1, 2, ... until disposed.
// The forms without a scheduler use the default one as it is when subscribing; those with
// one hold it weakly, and subscribing once it has gone does nothing.
class Observable {
public:
    Observable() = delete;

    [[nodiscard]] static IObservable<std::int64_t> TimerFrame(int frames);
    [[nodiscard]] static IObservable<std::int64_t> IntervalFrame(int frames);
    [[nodiscard]] static IObservable<std::int64_t> Timer(double seconds);
    [[nodiscard]] static IObservable<std::int64_t> Interval(double seconds);

    [[nodiscard]] static IObservable<std::int64_t> TimerFrame(int frames, const std::shared_ptr<MainThreadScheduler>& scheduler);
    [[nodiscard]] static IObservable<std::int64_t> IntervalFrame(int frames, const std::shared_ptr<MainThreadScheduler>& scheduler);
    [[nodiscard]] static IObservable<std::int64_t> Timer(double seconds, const std::shared_ptr<MainThreadScheduler>& scheduler);
    [[nodiscard]] static IObservable<std::int64_t> Interval(double seconds, const std::shared_ptr<MainThreadScheduler>& scheduler);
};

}  // namespace Engine::Rx
