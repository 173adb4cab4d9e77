#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/IBannerManager.h"
#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "engine/rx/Disposable.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/setup/DeckRandomSource.h"
#include "rules/systems/ISystemDisposable.h"
#include "shell/data/ICardsBase.h"
#include "shell/save/ISaverGameService.h"

namespace Ecs {

// Makes the 52 cards of a round on GoNextStage(StartGame): restored from the saved table when a
// valid one is there (the game goes on, stage Trick, with the saved moves and time), otherwise
// face down on the deck in random order, followed by the request to deal. A saved table is
// checked whole before any card is made, and that check is the one decision whether the saved
// game comes back: one that cannot be restored is logged and a new game is dealt, at 0 moves and
// 0:00. 350 frames later the banner is shown.
class CardInitializeSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity>,
                                   public ISystemDisposable,
                                   public Engine::Rx::IDisposable {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 12,
                                                                 Installer::EFeatures::DealCards};
  static constexpr int BannerDelayFrames = 350;

  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem,
                                          ISystemDisposable, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Shell::ICardsBase>, std::shared_ptr<Shell::ISaverGameService>,
                                    std::shared_ptr<Ads::IBannerManager>, std::optional<DeckRandomSource>>;

  CardInitializeSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                       std::shared_ptr<Shell::ICardsBase> cardsBase, std::shared_ptr<Shell::ISaverGameService> saverGameService,
                       std::shared_ptr<Ads::IBannerManager> bannerManager, std::optional<DeckRandomSource> randomSource);
  using ReactiveSystem::Execute;

  void MakeDispose() override { _disposable->Dispose(); }
  void Dispose() override { MakeDispose(); }

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;
  void StartRound();
  // The saved table when it can be restored, else null.
  [[nodiscard]] std::shared_ptr<Shell::CardSaveState> RestorableTable();

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Shell::ICardsBase> _cardsBase;
  std::shared_ptr<Shell::ISaverGameService> _saverGameService;
  std::shared_ptr<Ads::IBannerManager> _bannerManager;
  std::optional<DeckRandomSource> _randomSource;
  Engine::Ecs::Group<GameEntity>* _deck;
  Engine::Rx::DisposablePtr _disposable = Engine::Rx::Disposable::Empty();
};

}  // namespace Ecs
