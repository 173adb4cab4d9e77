#pragma once

#include <memory>
#include <vector>

#include "analytics/IFirebaseHandler.h"
#include "engine/core/Engine.h"
#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ISystem.h"
#include "engine/rx/Disposable.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/systems/IPendingWork.h"
#include "rules/systems/ITimeProvider.h"
#include "shell/save/CardSaveState.h"
#include "shell/save/ISaverGameService.h"

namespace Ecs {

// Saves the game every SaveIntervalSeconds of play (Trick): every card, the moves and the time, so
// that an interrupted game comes back at the next start. A card held, carried or gliding is saved at
// its resting place, in the pile it rests in, as the undo snapshots take it. Only while the table is
// between two states (carried cards waiting to be set down, a deal, stick or shuffle at work) is a
// tick skipped; the save before stands. The periodic save leaves its files to the system's cache;
// when the app is paused (sent to the background, where it may be ended without warning) or quits,
// the game is saved once more and the files are flushed to the device before the app goes on.
class SaveGameSystem final : public Engine::Ecs::IInitializeSystem, public Engine::Rx::IDisposable {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Low, 2000,
                                                                 Installer::EFeatures::Gameplay};
  static constexpr double SaveIntervalSeconds = 2.0;
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IInitializeSystem, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<GameContext>, std::shared_ptr<ITimeProvider>,
                                    std::shared_ptr<ActionContext>, std::shared_ptr<Shell::ISaverGameService>,
                                    std::shared_ptr<Analytics::IFirebaseHandler>,
                                    std::vector<std::shared_ptr<IPendingWork>>, std::shared_ptr<Engine::Core::Engine>>;

  SaveGameSystem(std::shared_ptr<GameContext> game, std::shared_ptr<ITimeProvider> timeProvider,
                 std::shared_ptr<ActionContext> action, std::shared_ptr<Shell::ISaverGameService> saveGame,
                 std::shared_ptr<Analytics::IFirebaseHandler> analyticsData,
                 std::vector<std::shared_ptr<IPendingWork>> pendingWork, std::shared_ptr<Engine::Core::Engine> engine);
  ~SaveGameSystem() override;

  void Initialize() override;
  void SaveGame();
  // SaveGame, also under a window that paused the game, then the files to the device: for the
  // saves a player can't afford to lose.
  void SaveGameDurably();
  void Dispose() override;

 private:
  [[nodiscard]] bool InTransition();
  // The table, moves and time, whatever the stage, unless the table is between two states.
  void Save();

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<Shell::ISaverGameService> _saveGame;
  std::shared_ptr<Analytics::IFirebaseHandler> _analyticsData;
  std::vector<std::shared_ptr<IPendingWork>> _pendingWork;
  Engine::Ecs::Group<GameEntity>* _cards;
  std::shared_ptr<Shell::CardSaveState> _gameSaveState;
  Engine::Rx::DisposablePtr _disposable;
  std::shared_ptr<Engine::Core::Engine> _engine;
  Engine::Rx::DisposablePtr _paused = Engine::Rx::Disposable::Empty();
  Engine::Rx::DisposablePtr _quitting = Engine::Rx::Disposable::Empty();
};

}  // namespace Ecs
