/*
 * Runs a restartable countdown: StartTimer sets the remaining time and subscribes OnTick, which
 * lowers and publishes it until it is used up.
 */
#include "utils/IntervalTimeManager.h"

#include "engine/rx/Observable.h"

namespace Utils {

void IntervalTimeManager::StartTimer(TimeSpan interval) {
    _disposables.Clear();
    _remainTimeInterval = interval;
    _remainTimeUpdated.OnNext(interval);
    const double period = std::chrono::duration<double>(_secondInterval).count();
    auto ticks = scheduler_ ? Engine::Rx::Observable::Interval(period, scheduler_) : Engine::Rx::Observable::Interval(period);
    _disposables.Add(ticks.Subscribe([this](const std::int64_t&) { OnTick(); }));
}

void IntervalTimeManager::OnTick() {
    if (_remainTimeInterval <= TimeSpan::zero()) {
        // Clearing comes first so that a subscriber calling StartTimer from Elapsed keeps its new
        // ticks.
        _disposables.Clear();
        _elapsed.OnNext(Engine::Rx::Unit{});
        return;
    }
    _remainTimeInterval -= _secondInterval;
    _remainTimeUpdated.OnNext(_remainTimeInterval);
}

}  // namespace Utils
