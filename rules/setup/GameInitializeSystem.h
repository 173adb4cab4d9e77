#pragma once

#include <memory>

#include "engine/di/Contracts.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/ISystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "model/generated/SignalContext.h"
#include "rules/installer/InstallAttribute.h"
#include "shell/data/IGameSettingsBase.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ecs {

// At scene start: the camera, the table and the score entity, the request for the first round and
// the announcement of the game start. The score entity starts at 0 moves and 0:00: saved moves
// and time belong to the saved table, and come back with it only when the card set-up restores
// it.
class GameInitializeSystem final : public Engine::Ecs::IInitializeSystem {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::High, 5,
                                                                 Installer::EFeatures::Initialization};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IInitializeSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<GameContext>, std::shared_ptr<ActionContext>,
                                    std::shared_ptr<SignalContext>, std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Engine::Di::SignalBus>, std::shared_ptr<Shell::IGameSettingsBase>,
                                    std::shared_ptr<Shell::ISaverGameService>>;

  GameInitializeSystem(std::shared_ptr<GameContext> game, std::shared_ptr<ActionContext> action,
                       std::shared_ptr<SignalContext> signal, std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                       std::shared_ptr<Engine::Di::SignalBus> signalBus, std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                       std::shared_ptr<Shell::ISaverGameService> saverGameService);

  void Initialize() override;

 private:
  [[nodiscard]] bool horiz() const;
  void CreateScoreTime();

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<SignalContext> _signal;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<Shell::IGameSettingsBase> _gameSettings;
};

}  // namespace Ecs
