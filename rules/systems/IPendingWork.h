#pragma once

namespace Ecs {

// A system whose timers are still working on the table (a deal running, say); the autosave waits
// for it, so that it never stores a table in transition.
class IPendingWork {
 public:
  virtual ~IPendingWork() = default;
  [[nodiscard]] virtual bool HasPendingWork() const = 0;
};

}  // namespace Ecs
