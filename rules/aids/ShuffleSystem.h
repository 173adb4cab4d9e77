#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "analytics/IFirebaseHandler.h"
#include "engine/core/Engine.h"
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
#include "shell/data/IGameSettingsBase.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ecs {

// Swaps the hidden cards of the stacks for random ones on Shuffle: the face-up runs of the stacks
// that hide cards slide aside, every hidden card and every upper-deck card goes back to the deck,
// each such stack gets as many face-down cards again, drawn from the whole deck, and the runs slide
// back. It ends by emptying the undo history, since no snapshot could restore the old hidden
// cards, and by closing the input-blocking window the menu opened before raising the command.
// That window is closed exactly once per command, also when a step of the chain fails, so the
// player is never left without input and a second back never closes the game's HUD.
class ShuffleSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity>,
                               public IPendingWork,
                               public Engine::Rx::IDisposable {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 521,
                                                                 Installer::EFeatures::Gameplay};
  static constexpr float SlideOffset = 3.0F;
  static constexpr float SlideSeconds = 0.5F;
  static constexpr float CardSeconds = 0.07F;
  static constexpr int PauseFrames = 10;

  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem,
                                          IPendingWork, Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Shell::IGameSettingsBase>, std::shared_ptr<Shell::IPlayerSettingsService>,
                                    std::shared_ptr<Shell::ISaverGameService>, std::shared_ptr<Engine::Di::SignalBus>,
                                    std::shared_ptr<Analytics::IFirebaseHandler>, std::shared_ptr<Engine::Core::Engine>>;

  ShuffleSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                std::shared_ptr<Shell::ISaverGameService> saverGameService,
                std::shared_ptr<Engine::Di::SignalBus> signalBus,
                std::shared_ptr<Analytics::IFirebaseHandler> firebaseHandler,
                std::shared_ptr<Engine::Core::Engine> engine);
  using ReactiveSystem::Execute;

  // Slides the views of the face-up cards of the stacks that hide cards by offsetValue along the
  // table, then calls onComplete. Only the views move: the cards' positions stay as they are.
  void MoveCards(float offsetValue, std::function<void()> onComplete);
  // Sends the next hidden or upper-deck card to the deck; with none left, redeals.
  void MoveToDeck();
  // Redeals the hidden cards from the whole deck and schedules the slide back.
  void MoveBackToStack();

  // Stops the running chain with the scene: its timer and tweens call back into this system.
  void Dispose() override;
  // Until its blocking window closes the table is in transition, and the autosave waits.
  [[nodiscard]] bool HasPendingWork() const override { return _blockScreens.anyOpen(); }

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;
  [[nodiscard]] bool horiz() const;
  // Each step moves cards between piles, so a card held meanwhile goes back first.
  void EndHold();
  void Keep(const Engine::Tween::TweenPtr& tween);

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Shell::IGameSettingsBase> _gameSettings;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  std::shared_ptr<Shell::ISaverGameService> _saverGameService;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<Analytics::IFirebaseHandler> _firebaseHandler;
  std::shared_ptr<Engine::Core::Engine> _engine;
  Engine::Ecs::Group<GameEntity>* _cards;
  Engine::Ecs::Group<GameEntity>* _cardsInDeck;
  Engine::Ecs::Group<GameEntity>* _stacks;
  std::vector<GameEntity*> _inDeckBuffer;
  std::vector<GameEntity*> _slideBuffer;
  Engine::Core::SceneObject* _parent = nullptr;
  bool _moveToDeckComplete = false;
  Engine::Rx::DisposablePtr _disposable = Engine::Rx::Disposable::Empty();
  std::vector<Engine::Tween::TweenPtr> _tweens;
  BlockScreens _blockScreens{_signalBus};
};

}  // namespace Ecs
