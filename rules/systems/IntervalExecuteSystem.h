#pragma once

#include <memory>

#include "engine/ecs/ISystem.h"
#include "rules/systems/ITimeProvider.h"

namespace Ecs {

// An execute system whose work runs every Interval seconds of frame time; a long frame runs it as
// often as the frame covers, and the remainder carries over.
class IntervalExecuteSystem : public Engine::Ecs::IExecuteSystem {
 public:
  IntervalExecuteSystem(std::shared_ptr<ITimeProvider> timeProvider, float interval)
      : _timeProvider(std::move(timeProvider)), _interval(interval) {}

  void Execute() override {
    _accumulator += _timeProvider->DeltaTime();
    while (_accumulator >= _interval) {
      _accumulator -= _interval;
      UpdateInterval();
    }
  }

  [[nodiscard]] float Interval() const noexcept { return _interval; }
  [[nodiscard]] float accumulator() const noexcept { return _accumulator; }

 protected:
  virtual void UpdateInterval() = 0;

 private:
  std::shared_ptr<ITimeProvider> _timeProvider;
  float _accumulator = 0.0F;
  float _interval;
};

}  // namespace Ecs
