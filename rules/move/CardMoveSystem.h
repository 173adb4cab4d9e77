#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ISystem.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/systems/ITimeProvider.h"

namespace Ecs {

// Glides every card that has a TargetTransform toward it, a share of the remaining way each frame,
// and takes the target away once the card is within 0.01 of it. The card is not snapped onto the
// target.
class CardMoveSystem final : public Engine::Ecs::IExecuteSystem {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 250,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<GameContext>, std::shared_ptr<ITimeProvider>>;

  static constexpr float SmoothLerp = 26.0F;

  CardMoveSystem(std::shared_ptr<GameContext> game, std::shared_ptr<ITimeProvider> timeProvider);

  void Execute() override;

 private:
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<ITimeProvider> _timeProvider;
  Engine::Ecs::Group<GameEntity>* _movingCards;
  std::vector<GameEntity*> _buffer;
};

}  // namespace Ecs
