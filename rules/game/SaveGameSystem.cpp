/*
 * Writes a running game to the save service, on a timer and again when the app pauses or quits.
 * The timer goes through SaveGame, which accepts the Trick stage alone; the pause and quit events
 * go through SaveGameDurably, which also accepts Pause and flushes afterwards. Both end in Save,
 * which asks InTransition first and then hands over a snapshot of the cards and a record of time
 * and moves.
 */
#include "rules/game/SaveGameSystem.h"

#include <limits>

#include "engine/rx/Observable.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/EcsCardUtils.h"

namespace Ecs {

// The group is taken from the member _game, since the parameter is already moved from by then;
// _game must therefore stay declared before _cards in the header.
SaveGameSystem::SaveGameSystem(std::shared_ptr<GameContext> game, std::shared_ptr<ITimeProvider> /*timeProvider*/,
                               std::shared_ptr<ActionContext> action, std::shared_ptr<Shell::ISaverGameService> saveGame,
                               std::shared_ptr<Analytics::IFirebaseHandler> analyticsData,
                               std::vector<std::shared_ptr<IPendingWork>> pendingWork,
                               std::shared_ptr<Engine::Core::Engine> engine)
    : _game(std::move(game)),
      _action(std::move(action)),
      _saveGame(std::move(saveGame)),
      _analyticsData(std::move(analyticsData)),
      _pendingWork(std::move(pendingWork)),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))),
      _disposable(Engine::Rx::Disposable::Empty()),
      _engine(std::move(engine)) {}

SaveGameSystem::~SaveGameSystem() { Dispose(); }

// All three callbacks capture this, so each subscription is kept in a member for Dispose to end.
void SaveGameSystem::Initialize() {
  _disposable = Engine::Rx::Observable::Interval(SaveIntervalSeconds).Subscribe([this](const std::int64_t&) { SaveGame(); });
  _paused = _engine->application().pauseChanged.Subscribe([this](bool paused) {
    if (paused) SaveGameDurably();
  });
  _quitting = _engine->application().quitting.Subscribe([this] { SaveGameDurably(); });
}

void SaveGameSystem::Dispose() {
  _disposable->Dispose();
  _paused->Dispose();
  _quitting->Dispose();
}

void SaveGameSystem::SaveGameDurably() {
  // A window that pauses the game (the settings, the rating prompt) stops the periodic save over a
  // table still in play: a move made just before it opened is saved here, or leaving from under
  // the window would lose it.
  if (_game->gameStageEntity() != nullptr) {
    const EGameStage stage = _game->gameStage()->Value;
    if (stage == EGameStage::Trick || stage == EGameStage::Pause) Save();
  }
  // Also when nothing new was saved: the last periodic save may still sit in the cache.
  _saveGame->Flush();
}

// An empty table counts as a transition too, so a save can't replace the stored cards with an
// empty list.
bool SaveGameSystem::InTransition() {
  if (_cards->count() == 0) return true;
  // EndDragCardSystem leaves its command undestroyed until the riders are due to be set down, one
  // frame later, so the command itself marks the wait.
  for (ActionEntity* command : _action->GetEntities()) {
    if (command->hasEndDragCard()) return true;
  }
  for (const auto& work : _pendingWork) {
    if (work->HasPendingWork()) return true;
  }
  return false;
}

// Once EndGameSystem::Win has removed the saved cards and set the stage to Score, this check keeps
// the next tick from writing the won table back.
void SaveGameSystem::SaveGame() {
  if (_game->gameStageEntity() == nullptr || _game->gameStage()->Value != EGameStage::Trick) return;
  Save();
}

void SaveGameSystem::Save() {
  if (InTransition()) return;
  _gameSaveState = std::make_shared<Shell::CardSaveState>();
  // The bests are carried over from the stored record, as the new one is saved in its place. With
  // 40 moves now and a stored best of 90, it holds Moves 40 and BestMoves 90; a missing best
  // becomes the maximum, which a first win beats.
  const std::shared_ptr<Shell::MovesAndTime> stored = _saveGame->MovesAndTime();
  auto record = std::make_shared<Shell::MovesAndTime>();
  record->Timer = _game->timer()->Value;
  record->Moves = _game->moves()->Value;
  record->BestTimer = stored && stored->BestTimer ? stored->BestTimer : ::Utils::Timer::Max();
  record->BestMoves = stored && stored->BestMoves ? *stored->BestMoves : std::numeric_limits<std::int32_t>::max();
  for (GameEntity* card : *_cards) {
    // One of the four marks is enough: PointerDownSystem::PickUp gives the lead card Playing, and
    // its riders Parent and Dragged.
    const bool moving = card->isPlaying() || card->isDragged() || card->hasParent() || card->hasTargetTransform();
    const glm::vec3 place = moving ? card->startPosition()->Value.Position : card->position()->Value;
    _gameSaveState->CardData.push_back(Utils::EcsCardUtils::CardValues(*_game, *card, place));
  }
  _analyticsData->SaveCurrentStepsAndTime(_game->moves()->Value);
  _saveGame->SaveCards(_gameSaveState);
  _saveGame->SaveTimeMove(record);
}

}  // namespace Ecs
