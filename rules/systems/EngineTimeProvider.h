#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/di/Contracts.h"
#include "engine/ecs/ISystem.h"
#include "rules/bootstrap/IFixedSystem.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/systems/ITimeProvider.h"

namespace Ecs {

// The game's time source on the engine's clock. It runs first in every frame, so every system of
// the frame reads that frame's values; the time scale is read from the engine at each call.
class EngineTimeProvider final : public ITimeProvider, public Engine::Ecs::IExecuteSystem, public IFixedSystem {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Urgent, -2000,
                                                                 Installer::EFeatures::Common};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, IFixedSystem, ITimeProvider>;
  using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Core::Engine>>;

  explicit EngineTimeProvider(std::shared_ptr<Engine::Core::Engine> engine) : _engine(std::move(engine)) {}

  [[nodiscard]] float Time() const override { return _time; }
  [[nodiscard]] float DeltaTime() const override { return _deltaTime; }
  [[nodiscard]] float FixedDeltaTime() const override { return _fixedDeltaTime; }
  [[nodiscard]] float TimeScale() const override { return _engine->time().timeScale(); }
  void Time(float value) noexcept { _time = value; }
  void DeltaTime(float value) noexcept { _deltaTime = value; }
  void FixedDeltaTime(float value) noexcept { _fixedDeltaTime = value; }

  void Execute() override {
    _time = _engine->time().time();
    _deltaTime = _engine->time().deltaTime();
  }
  void Fixed() override { _fixedDeltaTime = _engine->time().fixedDeltaTime(); }

 private:
  std::shared_ptr<Engine::Core::Engine> _engine;
  float _time = 0.0F;
  float _deltaTime = 0.0F;
  float _fixedDeltaTime = 0.0F;
};

}  // namespace Ecs
