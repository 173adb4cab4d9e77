/*
 * Declares the reactive system that turns a restart command into a reset table. The collector
 * built by GetTrigger gathers the commands, Filter drops the spent ones, and Execute uses up each
 * remaining command and calls Restart. The services are shared with the rest of the program, while
 * the two groups are views of the game context held in _game.
 */
#pragma once

#include <memory>
#include <vector>

#include "ads/IBannerWrapper.h"
#include "analytics/IFirebaseHandler.h"
#include "engine/di/Contracts.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/systems/ISystemDisposable.h"
#include "shell/save/ISaverGameService.h"

namespace Ecs {

// Starts another game in the same scene on RestartRound: score, time and moves back to 0, the
// foundations emptied, the cards and the running frame timers gone, the saved table and the undo
// history forgotten, and a new round requested.
class RestartGameSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 35,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::vector<std::shared_ptr<ISystemDisposable>>,
                                    std::shared_ptr<Shell::ISaverGameService>, std::shared_ptr<Ads::IBannerWrapper>,
                                    std::shared_ptr<Analytics::IFirebaseHandler>, std::shared_ptr<Engine::Di::SignalBus>>;

  // The parameters match the Inject list in type and order, so a change to one needs the same
  // change in the other.
  RestartGameSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                    std::vector<std::shared_ptr<ISystemDisposable>> disposables,
                    std::shared_ptr<Shell::ISaverGameService> saverGameService,
                    std::shared_ptr<Ads::IBannerWrapper> bannerWrapper,
                    std::shared_ptr<Analytics::IFirebaseHandler> firebaseHandler,
                    std::shared_ptr<Engine::Di::SignalBus> signalBus);
  using ReactiveSystem::Execute;

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  // Marks each command destroyed before restarting, so that Filter rejects it if it turns up
  // again.
  void Execute(std::vector<ActionEntity*>& entities) override;
  // Does one whole reset; it takes nothing from the command, so two commands in one batch mean two
  // resets.
  void Restart();

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  // Each one gets MakeDispose on a restart, before the new round is requested.
  std::vector<std::shared_ptr<ISystemDisposable>> _disposables;
  std::shared_ptr<Shell::ISaverGameService> _saverGameService;
  std::shared_ptr<Ads::IBannerWrapper> _bannerWrapper;
  std::shared_ptr<Analytics::IFirebaseHandler> _firebaseHandler;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  // Points to a group handed out by _game and is not owned here. It holds the cards not yet marked
  // destroyed.
  Engine::Ecs::Group<GameEntity>* _cards;
  Engine::Ecs::Group<GameEntity>* _foundations;
  // Scratch list lent to MarkDestroyed along with _cards; it carries no state between restarts.
  std::vector<GameEntity*> _buffer;
};

}  // namespace Ecs
