#include "utils/ScheduledExecutorService.h"

#include "engine/rx/Observable.h"

namespace Utils {

void ScheduledExecutorService::Schedule(std::function<void()> action, float delay) {
    auto timer = scheduler_ ? Engine::Rx::Observable::Timer(delay, scheduler_) : Engine::Rx::Observable::Timer(delay);
    // The subscription is known only after Subscribe returns; timers never fire inside it.
    auto subscription = std::make_shared<Engine::Rx::DisposablePtr>();
    std::weak_ptr<Engine::Rx::CompositeDisposable> owner = _disposables;
    *subscription = timer.Subscribe([action = std::move(action), subscription, owner](const std::int64_t&) {
        if (action) action();
        if (auto held = owner.lock(); held && *subscription) held->Remove(*subscription);
    });
    _disposables->Add(*subscription);
}

}  // namespace Utils
