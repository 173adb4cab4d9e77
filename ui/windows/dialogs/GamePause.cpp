/*
 * Switches the game stage to Pause and back while tracking whether the auto-collect offer was
 * taken. The constructor's two subscriptions keep _offerTaken current: a new AutoCollect action
 * entity sets it, a newly shown offer clears it, and Resume reads it to choose the stage.
 */
#include "ui/windows/dialogs/GamePause.h"

#include "model/generated/ActionMatcher.h"
#include "shell/GameSignals.h"

namespace Ui::Windows::Dialogs {

GamePause::GamePause(std::shared_ptr<GameContext> game, std::shared_ptr<ActionContext> action,
                     std::shared_ptr<Engine::Di::SignalBus> signalBus)
    : _game(std::move(game)), _action(std::move(action)) {
  _commandSubscription = _action->GetGroup(ActionMatcher::AutoCollect())
                             .OnEntityAdded.Subscribe([this](auto&, ActionEntity*, int, auto*) { _offerTaken = true; });
  _offerSubscription = signalBus->Subscribe<Shell::Signals::SignalOpenAutoCollectButton>(
      [this](const Shell::Signals::SignalOpenAutoCollectButton& signal) {
        if (signal.View) _offerTaken = false;
      });
}

GamePause::~GamePause() {
  // Both handlers capture this, so both subscriptions must end with the object.
  _action->GetGroup(ActionMatcher::AutoCollect()).OnEntityAdded.Unsubscribe(_commandSubscription);
  if (_offerSubscription) _offerSubscription->Dispose();
}

void GamePause::Pause() {
  if (!_game->hasGameStage()) return;
  auto& stage = _game->gameStage()->Value;
  // Shown again over its own pause (backing from a window above it): the stage it paused stays.
  if (stage != EGameStage::Pause) _pausedStage = stage;
  stage = EGameStage::Pause;
}

void GamePause::Resume() {
  // The remembered stage is copied and cleared before the early return, so it cannot leak into a
  // later pause, even when the stage entity is gone.
  const std::optional<EGameStage> paused = _pausedStage;
  _pausedStage.reset();
  if (!_game->hasGameStage()) return;
  auto& stage = _game->gameStage()->Value;
  stage = stage == EGameStage::Pause && paused == EGameStage::AutoCollecting && !_offerTaken ? EGameStage::AutoCollecting
                                                                                            : EGameStage::Trick;
}

}  // namespace Ui::Windows::Dialogs
