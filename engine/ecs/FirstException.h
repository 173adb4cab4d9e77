#pragma once

#include <exception>
#include <utility>

namespace Engine::Ecs {

// Runs several notifications so that a throwing one does not stop the rest: each step is run, the
// first exception is kept and rethrown once all have run.
class FirstException {
 public:
  template <class Step>
  void Run(Step&& step) noexcept {
    try {
      std::forward<Step>(step)();
    } catch (...) {
      if (!first_) first_ = std::current_exception();
    }
  }

  // The check inline, the throw out of line: notifications almost never throw.
  void Rethrow() {
    if (first_) RethrowFirst();
  }

 private:
  [[noreturn, gnu::noinline, gnu::cold]] void RethrowFirst() {
    std::rethrow_exception(std::exchange(first_, nullptr));
  }

  std::exception_ptr first_;
};

}  // namespace Engine::Ecs
