/*
 * Deals the opening layout over several frames when a GoNextStage command for DealCards arrives.
 * StartDeal resets the shared counter and dealer, then starts one frame timer per stack. Each
 * timer calls Tick, which looks for one acceptable card and moves it from the deck to that stack.
 * The counter runs over all stacks together, while each stack keeps its own progress in a
 * StackDeal. A further timer takes the undo snapshot and ends the pending work.
 */
#include "rules/deal/CardToStackDealSystem.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/rx/Observable.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/deal/SimpleCardDeal.h"
#include "rules/utils/EcsCardUtils.h"

namespace Ecs {

// The base class is built first, so it can read action before the move empties it. The groups go
// through the member _game, because the parameter game is already moved from; _game must therefore
// stay declared above them.
CardToStackDealSystem::CardToStackDealSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                                             std::shared_ptr<Shell::IQarAudio> audio,
                                             std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                                             std::shared_ptr<Shell::ISaverGameService> saverGameService,
                                             std::shared_ptr<Shell::IPlayerSettingsService> playerSettings)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _audio(std::move(audio)),
      _gameSettings(std::move(gameSettings)),
      _saverGameService(std::move(saverGameService)),
      _playerSettings(std::move(playerSettings)),
      _stacks(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()}))),
      _cards(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))),
      _foundations(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> CardToStackDealSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::GoNextStage());
}

bool CardToStackDealSystem::Filter(ActionEntity* entity) {
  return entity->hasGoNextStage() && entity->goNextStage()->Stage == EGameStage::DealCards && !entity->isDestroyed();
}

bool CardToStackDealSystem::horiz() const { return Shell::IsLandscape(_playerSettings->Settings()->OrientationType); }

bool CardToStackDealSystem::leftHand() const { return _playerSettings->Settings()->LeftHandMode; }

// Stops the stack timers and a snapshot still waiting. That snapshot would have cleared _dealing,
// so it is cleared here, or HasPendingWork would stay true.
void CardToStackDealSystem::MakeDispose() {
  for (const auto& handle : _disposable) handle->Dispose();
  _disposable.clear();
  _dealing = false;
}

void CardToStackDealSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    StartDeal();
  }
}

void CardToStackDealSystem::StartDeal() {
  _audio->PlayFx("cardFan");
  _game->ReplaceGameStage(EGameStage::DealCards);
  counter = 0;
  _dealing = true;
  // The dealer remembers the ranks it has let through and the counter selects its free positions,
  // so both start afresh with each deal.
  dealer = std::make_unique<SimpleCardDeal>();
  for (GameEntity* stack : *_stacks) {
    // Shared by both callbacks below: Tick raises i, and TakeWhile sees the new value and ends the
    // timer. A stack with a start count of 0 gets no card.
    auto deal = std::make_shared<StackDeal>(StackDeal{stack, 0, stack->cardStackStartCount()->value});
    _disposable.push_back(Engine::Rx::Observable::IntervalFrame(DealTickFrames)
                              .TakeWhile([deal](const std::int64_t&) { return deal->i < deal->count; })
                              .Subscribe([this, deal](const std::int64_t&) { Tick(*deal); }));
  }
  _disposable.push_back(Engine::Rx::Observable::TimerFrame(SnapshotDelayFrames).Subscribe([this](const std::int64_t&) {
    _dealing = false;
    Utils::EcsCardUtils::AddToOrder(*_game, *_cards, *_stacks, *_foundations, *_saverGameService, leftHand());
  }));
}

void CardToStackDealSystem::Tick(StackDeal& deal) {
  if (deal.i >= deal.count) return;
  for (GameEntity* card : *_cards) {
    // Only a card still in the deck may be dealt: a card drawn onto the upper deck meanwhile, or one
    // already dealt, stays where it is.
    if (!card->isInDeck()) continue;
    // Must stay the last test before dealing, since the dealer records the card's rank when it
    // accepts. If no card passes, the tick deals nothing and the stack tries again on its next
    // one.
    if (!dealer->IsCardValid(card->cardKey()->Value, counter)) continue;
    ++counter;
    const glm::vec3 offset = Utils::EcsCardUtils::DealOffset(*_gameSettings->Settings(), horiz(), deal.i);
    const Core::Utils::TransformInfo place(deal.stack->position()->Value + offset, glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
    card->ReplaceTargetTransform(place);
    card->ReplaceStartPosition(place);
    card->isInStack(true);
    card->isInDeck(false);
    card->ReplaceOwner(deal.stack->uid()->Value);
    card->ReplaceOrderIndex(deal.i);
    ++deal.i;
    // i is already raised here. With a start count of 3 the cards get indexes 0, 1 and 2, and the
    // card at index 2 makes i equal 3 and is turned up.
    if (deal.i == deal.count) {
      card->isFrontUp(true);
      card->isAvailable(true);
      deal.stack->ReplaceLastCard(card->cardKey()->Value);
      _game->ReplaceGameStage(EGameStage::Trick);
    }
    return;
  }
}

}  // namespace Ecs
