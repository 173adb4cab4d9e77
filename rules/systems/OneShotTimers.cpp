#include "rules/systems/OneShotTimers.h"

#include <utility>

#include "engine/rx/Observable.h"

namespace Ecs {

void OneShotTimers::AfterFrames(int frames, std::function<void()> action) {
  const std::uint64_t id = _next++;
  // The scheduler keeps the callback alive while it runs, so dropping the subscription first is safe.
  _waiting[id] = Engine::Rx::Observable::TimerFrame(frames).Subscribe(
      [this, id, action = std::move(action)](const std::int64_t&) {
        _waiting.erase(id);
        action();
      });
}

void OneShotTimers::DisposeAll() {
  std::map<std::uint64_t, Engine::Rx::DisposablePtr> waiting;
  waiting.swap(_waiting);
  for (const auto& [id, timer] : waiting) timer->Dispose();
}

}  // namespace Ecs
