/*
 * Declares the reactive system behind the first round of a scene, whose command comes from
 * GameInitializeSystem. Commands pass from the collector through Filter to Execute, which shows
 * the banner, marks the command as used and calls StartRound. StartRound does the rest with the
 * injected services and reads its one big choice, tutorial or game, from the player settings.
 */
#pragma once

#include <memory>
#include <vector>

#include "ads/IBannerManager.h"
#include "analytics/IFirebaseHandler.h"
#include "engine/di/Contracts.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/systems/ISystemDisposable.h"
#include "shell/audio/IQarAudio.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "ui/windows/hud/ITouchpadViewController.h"

namespace Ecs {

// Begins the scene's first round on StartNewRound: opens the touch surface, counts the round and
// either starts the tutorial on the very first start of the app or requests the round and opens
// the game HUD; then the music, the round-start signal, the rate prompt and the level start.
class StartNewGameSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 20,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<Shell::IQarAudio>, std::shared_ptr<ActionContext>,
                                    std::shared_ptr<GameContext>, std::vector<std::shared_ptr<ISystemDisposable>>,
                                    std::shared_ptr<Engine::Di::SignalBus>,
                                    std::shared_ptr<Ui::Windows::ITouchpadViewController>,
                                    std::shared_ptr<Shell::ISaverGameService>, std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Ads::IBannerManager>, std::shared_ptr<Analytics::IFirebaseHandler>>;

  // The parameters follow the Inject list one for one in type and order; keep both in step when a
  // service is added or removed.
  StartNewGameSystem(std::shared_ptr<Shell::IQarAudio> audio, std::shared_ptr<ActionContext> action,
                     std::shared_ptr<GameContext> game, std::vector<std::shared_ptr<ISystemDisposable>> disposables,
                     std::shared_ptr<Engine::Di::SignalBus> signalBus,
                     std::shared_ptr<Ui::Windows::ITouchpadViewController> touchpadViewController,
                     std::shared_ptr<Shell::ISaverGameService> saverGameService,
                     std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                     std::shared_ptr<Ads::IBannerManager> bannerManager,
                     std::shared_ptr<Analytics::IFirebaseHandler> firebaseHandler);
  using ReactiveSystem::Execute;

 private:
  // Static because it runs while the base class is being built, when no member of this object
  // exists yet.
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  // Accepts a StartNewRound command that is not yet marked destroyed.
  bool Filter(ActionEntity* entity) override;
  // The banner request belongs to the command and not to StartRound, so it is made on both the
  // tutorial and the game branch.
  void Execute(std::vector<ActionEntity*>& entities) override;
  // Needs no cards to be present: on a fresh scene the clearing steps have nothing to work on.
  void StartRound();

  std::shared_ptr<Shell::IQarAudio> _audio;
  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  // Told to drop their pending work before the round is requested.
  std::vector<std::shared_ptr<ISystemDisposable>> _disposables;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<Ui::Windows::ITouchpadViewController> _touchpadViewController;
  // Used on the first start only, to forget the stored table and write a fresh record of time and
  // moves.
  std::shared_ptr<Shell::ISaverGameService> _saverGameService;
  // Supplies FirstStart and stores it again once it has been cleared.
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Ads::IBannerManager> _bannerManager;
  // Read for the rating prompt first and told about the new level last.
  std::shared_ptr<Analytics::IFirebaseHandler> _firebaseHandler;
  // A view owned by the game context; cards marked destroyed drop out of it.
  Engine::Ecs::Group<GameEntity>* _cards;
  // Working space for MarkDestroyed, kept as a member so that its storage can be reused.
  std::vector<GameEntity*> _buffer;
};

}  // namespace Ecs
