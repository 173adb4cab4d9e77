#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/rx/Disposable.h"

namespace Ecs {

// The one-shot frame timers of one system. A subscription is dropped as its timer fires, so the
// list holds only the timers still waiting instead of one per move for the whole scene; those
// are disposed with the owner.
class OneShotTimers {
 public:
  OneShotTimers() = default;
  ~OneShotTimers() { DisposeAll(); }
  // Each timer's callback refers to its owner's list.
  OneShotTimers(const OneShotTimers&) = delete;
  OneShotTimers& operator=(const OneShotTimers&) = delete;

  // Runs action after the given number of frames on the default main-thread scheduler.
  void AfterFrames(int frames, std::function<void()> action);
  void DisposeAll();
  [[nodiscard]] std::size_t waiting() const noexcept { return _waiting.size(); }

 private:
  std::map<std::uint64_t, Engine::Rx::DisposablePtr> _waiting;
  std::uint64_t _next = 0;
};

}  // namespace Ecs
