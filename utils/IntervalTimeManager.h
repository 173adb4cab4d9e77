#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/IObservable.h"
#include "engine/rx/Subject.h"

#include <chrono>
#include <memory>

namespace Engine::Rx {
class MainThreadScheduler;
}

namespace Utils {

using TimeSpan = std::chrono::milliseconds;

class IIntervalTimeManager {
public:
    virtual ~IIntervalTimeManager() = default;
    [[nodiscard]] virtual Engine::Rx::IObservable<Engine::Rx::Unit> Elapsed() = 0;
    [[nodiscard]] virtual Engine::Rx::IObservable<TimeSpan> RemainTimeUpdated() = 0;
    virtual void StartTimer(TimeSpan interval) = 0;
};

// A countdown in whole seconds on the reactive layer's seconds timers: StartTimer sends the
// interval at once, then each second one second less; the tick after the remaining time has
// reached 0 or below sends Elapsed and stops. 3 s sends 3, 2, 1, 0, then Elapsed at 4 s; 2.5 s
// sends 2.5, 1.5, 0.5, -0.5, then Elapsed. A new StartTimer replaces a running countdown.
class IntervalTimeManager final : public IIntervalTimeManager {
public:
    // The default scheduler as it is when a countdown starts.
    IntervalTimeManager() = default;
    explicit IntervalTimeManager(std::shared_ptr<Engine::Rx::MainThreadScheduler> scheduler) : scheduler_(std::move(scheduler)) {}
    ~IntervalTimeManager() override { _disposables.Dispose(); }
    IntervalTimeManager(const IntervalTimeManager&) = delete;  // the running tick points at this object
    IntervalTimeManager& operator=(const IntervalTimeManager&) = delete;

    [[nodiscard]] Engine::Rx::IObservable<Engine::Rx::Unit> Elapsed() override { return _elapsed.AsObservable(); }
    [[nodiscard]] Engine::Rx::IObservable<TimeSpan> RemainTimeUpdated() override { return _remainTimeUpdated.AsObservable(); }
    void StartTimer(TimeSpan interval) override;

private:
    void OnTick();

    std::shared_ptr<Engine::Rx::MainThreadScheduler> scheduler_;
    Engine::Rx::CompositeDisposable _disposables;
    Engine::Rx::Subject<Engine::Rx::Unit> _elapsed;
    Engine::Rx::Subject<TimeSpan> _remainTimeUpdated;
    const TimeSpan _secondInterval = std::chrono::seconds(1);
    TimeSpan _remainTimeInterval{0};
};

}  // namespace Utils
