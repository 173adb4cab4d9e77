#pragma once

#include "engine/rx/Disposable.h"

#include <functional>
#include <memory>

namespace Engine::Rx {
class MainThreadScheduler;
}

namespace Utils {

class IScheduledExecutorService {
public:
    virtual ~IScheduledExecutorService() = default;
    // Runs action once, delay seconds from now, on the main thread.
    virtual void Schedule(std::function<void()> action, float delay) = 0;
};

// Delayed actions on the reactive layer's seconds timers. Dispose cancels every action that has
// not run yet; a fired timer lets go of its subscription, so a long run does not pile them up.
class ScheduledExecutorService final : public IScheduledExecutorService, public Engine::Rx::IDisposable {
public:
    // The default scheduler as it is when an action is scheduled.
    ScheduledExecutorService() = default;
    explicit ScheduledExecutorService(std::shared_ptr<Engine::Rx::MainThreadScheduler> scheduler) : scheduler_(std::move(scheduler)) {}
    ~ScheduledExecutorService() override { Dispose(); }
    ScheduledExecutorService(const ScheduledExecutorService&) = delete;  // running timers point at it
    ScheduledExecutorService& operator=(const ScheduledExecutorService&) = delete;

    void Schedule(std::function<void()> action, float delay) override;
    void Dispose() override { _disposables->Dispose(); }

private:
    std::shared_ptr<Engine::Rx::MainThreadScheduler> scheduler_;
    std::shared_ptr<Engine::Rx::CompositeDisposable> _disposables = std::make_shared<Engine::Rx::CompositeDisposable>();
};

// Runs each action at once, whatever the delay.
class ScheduledExecutorServiceEmpty final : public IScheduledExecutorService {
public:
    void Schedule(std::function<void()> action, float /*delay*/) override {
        if (action) action();
    }
};

}  // namespace Utils
