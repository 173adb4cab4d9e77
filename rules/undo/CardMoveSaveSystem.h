#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/systems/ISystemDisposable.h"
#include "rules/systems/OneShotTimers.h"
#include "shell/data/IGameSettingsBase.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ecs {

// Takes an undo snapshot of the table SnapshotDelayFrames after each AddOrder, once the move's
// follow-up commands (the carried cards, the upper deck's layout) have settled. Every command gets a
// snapshot of its own. Carried cards still waiting for their end of drag are set down first, or the
// snapshot would keep them in the pile they are leaving. The round start and the restart drop the
// snapshots still waiting: taken after the new round's history was emptied, they would bring the
// old table back on undo.
class CardMoveSaveSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity>, public ISystemDisposable {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Low, 2001,
                                                                 Installer::EFeatures::Gameplay};
  static constexpr int SnapshotDelayFrames = 2;
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem,
                                          ISystemDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Shell::ISaverGameService>, std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Shell::IGameSettingsBase>>;

  CardMoveSaveSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                     std::shared_ptr<Shell::ISaverGameService> saverGameService,
                     std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                     std::shared_ptr<Shell::IGameSettingsBase> gameSettings);
  ~CardMoveSaveSystem() override;
  using ReactiveSystem::Execute;

  void MakeDispose() override { _disposable.DisposeAll(); }

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Shell::ISaverGameService> _saverGameService;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Shell::IGameSettingsBase> _gameSettings;
  Engine::Ecs::Group<GameEntity>* _cards;
  Engine::Ecs::Group<GameEntity>* _stacks;
  Engine::Ecs::Group<GameEntity>* _foundations;
  // The snapshot timers still waiting, disposed with the system so that none outlives it.
  OneShotTimers _disposable;
};

}  // namespace Ecs
