#pragma once

#include <memory>

#include "engine/di/Contracts.h"
#include "engine/ecs/ISystem.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"

namespace Ecs {

// Reserves the uids of Game entities that exist before the factories run, so none is issued twice.
class UidInitializeSystem final : public Engine::Ecs::IInitializeSystem {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Urgent, -900,
                                                                 Installer::EFeatures::Initialization};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IInitializeSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<GameContext>>;

  explicit UidInitializeSystem(std::shared_ptr<GameContext> game) : _game(std::move(game)) {}

  void Initialize() override;

 private:
  std::shared_ptr<GameContext> _game;
};

}  // namespace Ecs
