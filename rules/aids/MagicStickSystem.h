#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "analytics/IFirebaseHandler.h"
#include "engine/di/Contracts.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/aids/BlockScreens.h"
#include "rules/installer/InstallAttribute.h"
#include "rules/systems/IPendingWork.h"
#include "rules/systems/OneShotTimers.h"
#include "shell/data/IGameSettingsBase.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "shell/types/Uid.h"

namespace Ecs {

// Plays one hidden card on MagicStick: the card turns up and the card play puts it where it fits,
// foundations first; 50 frames later the cards that lay above it slide back into the gap (lowering
// their order in place and rising by one height step, so cards laid on the stack later still sit
// above its top card), the undo history is emptied, since no snapshot could hide the card again,
// and the input-blocking window the menu opened before raising the command is closed. That window
// is closed exactly once per command: at once when no hidden card fits anywhere, and also when a
// step fails, so the player is never left without input and a second back never closes the HUD.
class MagicStickSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity>,
                               public IPendingWork,
                               public Engine::Rx::IDisposable {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 100,
                                                                 Installer::EFeatures::Gameplay};
  static constexpr int GapFrames = 50;
  static constexpr float SlideSeconds = 0.2F;

  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem,
                                          IPendingWork, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Shell::IGameSettingsBase>, std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Shell::ISaverGameService>, std::shared_ptr<Engine::Di::SignalBus>,
                                    std::shared_ptr<Analytics::IFirebaseHandler>>;

  MagicStickSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                   std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                   std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                   std::shared_ptr<Shell::ISaverGameService> saverGameService,
                   std::shared_ptr<Engine::Di::SignalBus> signalBus,
                   std::shared_ptr<Analytics::IFirebaseHandler> firebaseHandler);
  using ReactiveSystem::Execute;

  // Plays the hidden card the stick finds; closes the window at once when it finds none.
  void SetCard();
  void SetPlayCard(GameEntity& card);
  // Closes the gap above index in the stack: the cards above it move one place back along the
  // stack and up by one height step.
  void SetOffsetToCardsInStack(GameEntity& owner, int index);

  // Stops the timers and glides with the scene: they call back into this system.
  void Dispose() override;
  // Until its blocking window closes the table is in transition, and the autosave waits.
  [[nodiscard]] bool HasPendingWork() const override { return _blockScreens.anyOpen(); }

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;
  [[nodiscard]] bool horiz() const;
  void Keep(const Engine::Tween::TweenPtr& tween);

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Shell::IGameSettingsBase> _gameSettings;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Shell::ISaverGameService> _saverGameService;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<Analytics::IFirebaseHandler> _firebaseHandler;
  Engine::Ecs::Group<GameEntity>* _stackCards;
  Engine::Ecs::Group<GameEntity>* _stacks;
  Engine::Ecs::Group<GameEntity>* _founds;
  // One timer per stick: a second stick within the 50 frames must not cancel the first one's end.
  OneShotTimers _disposable;
  std::vector<Engine::Tween::TweenPtr> _tweens;
  std::vector<GameEntity*> _buffer;
  BlockScreens _blockScreens{_signalBus};
};

}  // namespace Ecs
