/*
 * Builds the fixed parts of the scene and sets the game going. Camera and table are created to
 * suit the screen orientation, followed by the counters, and only then is the first round
 * requested and the game start announced. StartNewGameSystem picks up that request.
 */
#include "rules/setup/GameInitializeSystem.h"

#include "rules/utils/GameExtensions.h"
#include "shell/GameSignals.h"

namespace Ecs {

// The last parameter is accepted but not stored.
GameInitializeSystem::GameInitializeSystem(std::shared_ptr<GameContext> game, std::shared_ptr<ActionContext> action,
                                           std::shared_ptr<SignalContext> signal,
                                           std::shared_ptr<Shell::IPlayerSettingsService> playerSettings,
                                           std::shared_ptr<Engine::Di::SignalBus> signalBus,
                                           std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                                           std::shared_ptr<Shell::ISaverGameService> /*saverGameService*/)
    : _game(std::move(game)),
      _action(std::move(action)),
      _signal(std::move(signal)),
      _playerSettings(std::move(playerSettings)),
      _signalBus(std::move(signalBus)),
      _gameSettings(std::move(gameSettings)) {}

// Reads the settings at each call; Initialize keeps the answer, so camera and table agree.
bool GameInitializeSystem::horiz() const { return Shell::IsLandscape(_playerSettings->Settings()->OrientationType); }

void GameInitializeSystem::Initialize() {
  const Shell::GameSettings& settings = *_gameSettings->Settings();
  const bool landscape = horiz();
  const Shell::TransformVo& camera = landscape ? settings.CameraHorizTransform : settings.CameraVertTransform;
  // Orientation picks both the transform and the name; the table below changes only its name.
  Utils::GameExtensions::CreateCamera(*_game, camera.Info(), landscape ? "Camera" : "Camera_Vert")->isInstantiate(true);
  Utils::GameExtensions::CreateTable(*_game, _playerSettings->Settings()->TableForegroundIndex,
                                     settings.TableTransform.Info(), landscape ? "Table" : "Table_Vert")
      ->isInstantiate(true);
  CreateScoreTime();
  _action->CreateEntity()->isStartNewRound(true);
  // The start is announced twice, as a signal entity and on the signal bus.
  _signal->CreateEntity()->isSignalGameStart(true);
  _signalBus->Fire(Shell::Signals::SignalGameStart{});
}

void GameInitializeSystem::CreateScoreTime() {
  // One entity carries score, moves and time, all starting from zero.
  GameEntity* entity = _game->CreateEntity();
  entity->AddScore(0);
  entity->AddMoves(0);
  entity->AddTimer(::Utils::Timer::Zero());
}

}  // namespace Ecs
