#include "rules/game/EndGameSystem.h"

#include <limits>

#include "model/generated/GameMatcher.h"
#include "shell/GameSignals.h"
#include "ui/framework/GameWindows.h"
#include "ui/framework/SignalExtensions.h"

namespace Ecs {

EndGameSystem::EndGameSystem(std::shared_ptr<GameContext> game, std::shared_ptr<Spawner> /*spawnService*/,
                             std::shared_ptr<Engine::Di::SignalBus> signalBus,
                             std::shared_ptr<Shell::ISaverGameService> saverGameService,
                             std::shared_ptr<Analytics::IFirebaseHandler> firebaseHandler)
    : ReactiveSystem(GetTrigger(*game)),
      _game(std::move(game)),
      _signalBus(std::move(signalBus)),
      _saverGameService(std::move(saverGameService)),
      _firebaseHandler(std::move(firebaseHandler)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<GameEntity>> EndGameSystem::GetTrigger(GameContext& context) {
  // A card glides onto a foundation (a tap, auto-collect) or is laid there at once by a drop, which
  // gives it no target; every move the card play commits marks the card Played.
  return context.CreateCollector({{GameMatcher::TargetTransform(), Engine::Ecs::GroupEvent::Added},
                                  {GameMatcher::Played(), Engine::Ecs::GroupEvent::Added}});
}

bool EndGameSystem::Filter(GameEntity* entity) { return entity->isInFoundation() && !entity->isDestroyed(); }

bool EndGameSystem::ShowAutoCollect() {
  if (_cards->count() == 0) return false;
  for (GameEntity* card : *_cards) {
    if (card->isInStack() && !card->isAvailable()) return false;
  }
  return true;
}

void EndGameSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
  if (_game->gameStage()->Value == EGameStage::Trick && ShowAutoCollect()) {
    _signalBus->Fire(Shell::Signals::SignalOpenAutoCollectButton{true});
    _game->ReplaceGameStage(EGameStage::AutoCollecting);
  }
  if (_cards->count() == 0) return;
  for (GameEntity* card : *_cards) {
    if (card->isInDeck() || card->isInStack() || card->isInUpperDeck()) return;
  }
  Win();
}

void EndGameSystem::Win() {
  // The won table goes first: a kill between these writes must never bring it back at the next
  // start to be won, and counted, again.
  _saverGameService->RemoveCardInfo();
  _saverGameService->SaveWinLoose(1, 0);
  _game->ReplaceGameStage(EGameStage::Score);
  std::shared_ptr<Shell::MovesAndTime> record = _saverGameService->MovesAndTime();
  if (!record) {
    // No autosave has written one yet: a fresh record with the no-best marks, which the win beats.
    record = std::make_shared<Shell::MovesAndTime>();
    record->BestTimer = ::Utils::Timer::Max();
    record->BestMoves = std::numeric_limits<std::int32_t>::max();
  }
  record->Timer = _game->timer()->Value;
  record->Moves = _game->moves()->Value;
  if (!record->BestTimer || record->Timer->ToInt() < record->BestTimer->ToInt()) record->BestTimer = record->Timer;
  if (record->BestMoves && record->Moves < *record->BestMoves) record->BestMoves = record->Moves;
  _firebaseHandler->LevelFinished();
  _firebaseHandler->StepsLastComplete(record->Moves);
  _saverGameService->SaveTimeMove(record);
  _saverGameService->Flush();
  Ui::Framework::SignalExtensions::OpenWindow<Ui::Windows::ScoreWindow>(*_signalBus, Ui::Framework::EWindowLayer::Local);
}

}  // namespace Ecs
