#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/GameContext.h"
#include "presentation/types/TableSettings.h"

namespace Ecs {

// The common part of the four systems that build piles from the table's layout: they react when
// the table's view has added TableSettings to the table entity, once per game scene.
class PileInitSystem : public Engine::Ecs::ReactiveSystem<GameEntity> {
 public:
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<GameContext>>;
  using ReactiveSystem::Execute;

 protected:
  explicit PileInitSystem(std::shared_ptr<GameContext> game);

  // The piles of one table.
  virtual void Build(GameEntity& table, const Core::Models::TableSettings& layout) = 0;
  [[nodiscard]] GameContext& game() const noexcept { return *_game; }

 private:
  static std::unique_ptr<Engine::Ecs::Collector<GameEntity>> GetTrigger(GameContext& context);
  bool Filter(GameEntity* entity) final;
  void Execute(std::vector<GameEntity*>& entities) final;

  std::shared_ptr<GameContext> _game;
};

}  // namespace Ecs
