#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "engine/rx/Disposable.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/deal/ICardDealer.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/systems/IPendingWork.h"
#include "rules/systems/ISystemDisposable.h"
#include "shell/audio/IQarAudio.h"
#include "shell/data/IGameSettingsBase.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ecs {

// Deals a new game on GoNextStage(DealCards): every stack at once, one card per stack every
// DealTickFrames frames until it holds its start count, the last card face up. The walk takes only
// cards still in the deck, so a deck tap during the deal cannot put a card in two places. The
// round's first undo snapshot is taken SnapshotDelayFrames after the deal starts.
class CardToStackDealSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity>,
                                    public ISystemDisposable,
                                    public IPendingWork,
                                    public Engine::Rx::IDisposable {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 30,
                                                                 Installer::EFeatures::DealCards};
  static constexpr int DealTickFrames = 3;
  static constexpr int SnapshotDelayFrames = 45;

  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem,
                                          ISystemDisposable, IPendingWork, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Shell::IQarAudio>, std::shared_ptr<Shell::IGameSettingsBase>,
                                    std::shared_ptr<Shell::ISaverGameService>, std::shared_ptr<Shell::IPlayerSettingsService>>;

  CardToStackDealSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                        std::shared_ptr<Shell::IQarAudio> audio, std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                        std::shared_ptr<Shell::ISaverGameService> saverGameService,
                        std::shared_ptr<Shell::IPlayerSettingsService> playerSettings);
  using ReactiveSystem::Execute;

  void MakeDispose() override;
  void Dispose() override { MakeDispose(); }
  // From the start of a deal until its first undo snapshot is taken.
  [[nodiscard]] bool HasPendingWork() const override { return _dealing; }

 private:
  // One stack's part of the running deal.
  struct StackDeal {
    GameEntity* stack;
    int i;
    int count;
  };

  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;
  void StartDeal();
  void Tick(StackDeal& deal);
  [[nodiscard]] bool horiz() const;
  [[nodiscard]] bool leftHand() const;

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Shell::IQarAudio> _audio;
  std::shared_ptr<Shell::IGameSettingsBase> _gameSettings;
  std::shared_ptr<Shell::ISaverGameService> _saverGameService;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  Engine::Ecs::Group<GameEntity>* _stacks;
  Engine::Ecs::Group<GameEntity>* _cards;
  Engine::Ecs::Group<GameEntity>* _foundations;
  std::unique_ptr<ICardDealer> dealer;
  int counter = 0;
  std::vector<Engine::Rx::DisposablePtr> _disposable;
  bool _dealing = false;
};

}  // namespace Ecs
