#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "engine/rx/Disposable.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/systems/ISystemDisposable.h"
#include "shell/data/IGameSettingsBase.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "shell/types/Uid.h"

namespace Ecs {

// Collects the cards onto the foundations once the player has asked for it: every StepFrames frames,
// while the stage stays AutoCollecting, one card goes up (upper-deck cards first), or the deck is
// drawn when none fits. A new request, the round start and the restart stop the running one. Each
// step first ends any hold, for it moves the top cards of the piles.
class AutoCollectionSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity>,
                                   public ISystemDisposable,
                                   public Engine::Rx::IDisposable {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 505,
                                                                 Installer::EFeatures::Gameplay};
  static constexpr int StepFrames = 7;
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem,
                                          ISystemDisposable, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Shell::IGameSettingsBase>, std::shared_ptr<Shell::IPlayerSettingsService>>;

  AutoCollectionSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                       std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                       std::shared_ptr<Shell::IPlayerSettingsService> playerSettings);
  ~AutoCollectionSystem() override;
  using ReactiveSystem::Execute;

  void SelectCard();
  void OnPlayCard(GameEntity& card, GameEntity& targetPlace, const ::Utils::Uid& ownerIdToReplace);
  void MakeDispose() override;
  void Dispose() override { MakeDispose(); }

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;
  // Moves the card to the first foundation it fits; false when it fits none.
  bool TryFoundations(GameEntity& card, bool mustBeLast);

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Shell::IGameSettingsBase> _gameSettings;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  Engine::Ecs::Group<GameEntity>* _cardsUpper;
  Engine::Ecs::Group<GameEntity>* _cardsStacks;
  Engine::Ecs::Group<GameEntity>* _foundations;
  Engine::Rx::DisposablePtr _disposable;
  std::vector<GameEntity*> _buffer;
};

}  // namespace Ecs
