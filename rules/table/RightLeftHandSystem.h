#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "presentation/types/TableSettings.h"
#include "rules/installer/InstallAttribute.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ecs {

// Mirrors the table in play once for every LeftHand command, whatever mode the command names: the
// settings window has already saved the new mode, and the coordinates are the only place the
// table in play carries it. It runs last among the game's systems, so the views see the mirrored
// table in the same frame.
class RightLeftHandSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Low, 2002,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Shell::IPlayerSettingsService>>;

  RightLeftHandSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                      std::shared_ptr<Shell::IPlayerSettingsService> playerSettings);
  using ReactiveSystem::Execute;

  // The upper deck's slot points mirrored, in a new list; the entity's own list is left as it is.
  [[nodiscard]] std::shared_ptr<Core::Models::TransformList> MoveUpperDeckPoints(GameEntity& upperDeck) const;

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;
  [[nodiscard]] bool horiz() const;

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  Engine::Ecs::Group<GameEntity>* _positions;
};

}  // namespace Ecs
