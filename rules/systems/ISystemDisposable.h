#pragma once

namespace Ecs {

// A system that holds frame timers; the round start and the restart stop them.
class ISystemDisposable {
 public:
  virtual ~ISystemDisposable() = default;
  virtual void MakeDispose() = 0;
};

}  // namespace Ecs
