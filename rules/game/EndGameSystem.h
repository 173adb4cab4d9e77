#pragma once

#include <memory>
#include <vector>

#include "analytics/IFirebaseHandler.h"
#include "engine/di/Contracts.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/setup/ISpawnService.h"
#include "presentation/types/ILinkable.h"
#include "shell/save/ISaverGameService.h"

namespace Ecs {

// Watches the cards put onto a foundation, once a frame: offers auto-collect in play once every
// stack card is uncovered, and, when no card is left in the deck, the stacks or the upper deck,
// records the win with the time and moves and their bests and opens the score window.
class EndGameSystem final : public Engine::Ecs::ReactiveSystem<GameEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 510,
                                                                 Installer::EFeatures::Gameplay};
  using Spawner = ISpawnService<GameEntity, Views::Linkable::ILinkable>;
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<GameContext>, std::shared_ptr<Spawner>,
                                    std::shared_ptr<Engine::Di::SignalBus>, std::shared_ptr<Shell::ISaverGameService>,
                                    std::shared_ptr<Analytics::IFirebaseHandler>>;

  EndGameSystem(std::shared_ptr<GameContext> game, std::shared_ptr<Spawner> spawnService,
                std::shared_ptr<Engine::Di::SignalBus> signalBus, std::shared_ptr<Shell::ISaverGameService> saverGameService,
                std::shared_ptr<Analytics::IFirebaseHandler> firebaseHandler);
  using ReactiveSystem::Execute;

  [[nodiscard]] bool ShowAutoCollect();

 private:
  static std::unique_ptr<Engine::Ecs::Collector<GameEntity>> GetTrigger(GameContext& context);
  bool Filter(GameEntity* entity) override;
  void Execute(std::vector<GameEntity*>& entities) override;
  void Win();

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<Shell::ISaverGameService> _saverGameService;
  std::shared_ptr<Analytics::IFirebaseHandler> _firebaseHandler;
  Engine::Ecs::Group<GameEntity>* _cards;
};

}  // namespace Ecs
