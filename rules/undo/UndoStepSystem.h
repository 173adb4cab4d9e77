#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "shell/data/IGameSettingsBase.h"
#include "shell/save/CardSaveValues.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ecs {

// Takes back the last recorded move: every card and pile is set as the snapshot before the last
// shows it, and the last is dropped. Score, moves, time and stage stay as they are. A snapshot taken
// in the other hand mode is mirrored onto this one.
class UndoStepSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 300,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Shell::ISaverGameService>, std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Shell::IGameSettingsBase>>;

  UndoStepSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                 std::shared_ptr<Shell::ISaverGameService> saverGameService,
                 std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                 std::shared_ptr<Shell::IGameSettingsBase> gameSettings);
  using ReactiveSystem::Execute;

  void SetCardValues(const Shell::CardSaveValues& values, GameEntity& card);
  static void SetLastCardValues(const Shell::LastCardValue& values, GameEntity& lastCardHas);

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;
  // False when the history is empty.
  bool RestorePiles(const Shell::LastCardValueList& piles);

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Shell::ISaverGameService> _saverGameService;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Shell::IGameSettingsBase> _gameSettings;
};

}  // namespace Ecs
