/*
 * Fills the table with card entities when the game enters its StartGame stage. It makes and checks
 * a shuffled deck, decides once whether the saved table can be used, and then creates one card per
 * key, either at the deck or with the values from its saved record. A restored game goes straight
 * to the Trick stage, while a new one asks for the DealCards stage. The deck entity must exist
 * beforehand, as it gives the cards their first owner and position.
 */
#include "rules/setup/CardInitializeSystem.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "ads/AdRequest.h"
#include "engine/core/Log.h"
#include "engine/rx/Observable.h"
#include "model/ContextsExtensions.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/cards/CardUtils.h"
#include "rules/cards/SystemRandom.h"
#include "rules/utils/EcsCardUtils.h"
#include "rules/utils/GameExtensions.h"

namespace Ecs {

// An empty randomSource is allowed and leaves the choice of generator to StartRound.
CardInitializeSystem::CardInitializeSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                                           std::shared_ptr<Shell::ICardsBase> cardsBase,
                                           std::shared_ptr<Shell::ISaverGameService> saverGameService,
                                           std::shared_ptr<Ads::IBannerManager> bannerManager,
                                           std::optional<DeckRandomSource> randomSource)
    : ReactiveSystem(GetTrigger(*action)),
      _action(std::move(action)),
      _game(std::move(game)),
      _cardsBase(std::move(cardsBase)),
      _saverGameService(std::move(saverGameService)),
      _bannerManager(std::move(bannerManager)),
      _randomSource(std::move(randomSource)),
      _deck(&_game->GetGroup(GameMatcher::AllOf({GameMatcher::Deck()}).NoneOf({GameMatcher::Destroyed()}))) {}

std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> CardInitializeSystem::GetTrigger(ActionContext& context) {
  return context.CreateCollector(ActionMatcher::GoNextStage());
}

// GoNextStage carries requests for other stages too, including the DealCards one made below, so
// the stage is compared as well.
bool CardInitializeSystem::Filter(ActionEntity* entity) {
  return entity->hasGoNextStage() && entity->goNextStage()->Stage == EGameStage::StartGame && !entity->isDestroyed();
}

void CardInitializeSystem::Execute(std::vector<ActionEntity*>& entities) {
  for (ActionEntity* command : entities) {
    command->isDestroyed(true);
    StartRound();
  }
}

// Gives null both when nothing is saved and when the saved data fails validation, so the caller
// has one test for a new deal. Only the second case is logged.
std::shared_ptr<Shell::CardSaveState> CardInitializeSystem::RestorableTable() {
  std::shared_ptr<Shell::CardSaveState> saved = _saverGameService->GameSaveState();
  if (!saved) return nullptr;
  // A returned value is the description of the fault; an empty result means that the table can be
  // used.
  if (auto fault = Utils::EcsCardUtils::ValidateSaveState(*_game, *saved, _cardsBase->TotalCards())) {
    Engine::Core::Log::Warning("[CardInitializeSystem] The saved table can't be restored, a new game is dealt: " + *fault);
    return nullptr;
  }
  return saved;
}

void CardInitializeSystem::StartRound() {
  _game->ReplaceGameStage(EGameStage::StartGame);
  const int totalCards = _cardsBase->TotalCards();
  // Falls back to SystemRandom both when no source is bound and when the bound one holds an empty
  // function, which would throw if called.
  std::unique_ptr<Core::Cards::IRandom> random =
      _randomSource && _randomSource->Make ? _randomSource->Make() : std::make_unique<Core::Cards::SystemRandom>();
  // Needed for a restored game too: the keys say which cards to create, and the saved records are
  // then looked up by key, so the shuffled order does not matter there.
  const std::vector<Core::Cards::CardKey> deck = Core::Cards::CardUtils::CreateRandom(totalCards, *random);
  Core::Cards::CardUtils::ValidateCards(totalCards, deck);

  GameEntity* deckEntity = _deck->GetSingleEntity();
  // Checked before the loop, so a missing deck leaves no half-made set of cards.
  if (deckEntity == nullptr) throw std::logic_error("[CardInitializeSystem] There is no deck to make the cards on");
  // Decided once for all cards; the loop never mixes restored and newly dealt ones.
  const std::shared_ptr<Shell::CardSaveState> saved = RestorableTable();
  for (int i = 0; i < totalCards; ++i) {
    glm::vec3 position = deckEntity->position()->Value;
    GameEntity* card =
        Utils::GameExtensions::CreateCard(*_game, deck[static_cast<std::size_t>(i)], deckEntity->uid()->Value);
    // Starting value for a new deal; a saved record replaces it below.
    card->AddOrderIndex(0);
    bool available = false;
    bool frontUp = false;
    if (saved) {
      // Validation found a record for every key of the deck.
      const Shell::CardSaveValues& record = *Utils::EcsCardUtils::SaveValues(card->cardKey()->Value, saved->CardData);
      // CreateCard made the deck the owner, so the saved pile has to take its place here, before
      // SetOwnerFlag reads it.
      card->ReplaceOwner(record.Owner);
      position = record.Position;
      GameEntity* owner = ContextsExtensions::GetEntityWithUid(*_game, record.Owner);
      // Only stacks and foundations keep a LastCard. Each card resting on such a pile writes it
      // again, and the last one handled decides the value.
      if (owner != nullptr && (owner->isCardStack() || owner->isFoundation())) owner->ReplaceLastCard(record.LastCardInStack);
      card->ReplaceOrderIndex(record.OrderIndex);
      card->isInUpperDeck(record.IsInUpperDeck);
      available = record.IsAvailable;
      frontUp = record.IsFrontUp;
    }
    card->isInstantiate(true);
    card->isAvailable(available);
    card->isFrontUp(frontUp);
    // Comes after the owner is final, so the flag fits the restored pile and not the deck.
    Utils::EcsCardUtils::SetOwnerFlag(*card, *_game, card->owner()->Uid);
    card->ReplacePosition(position);
    // The quaternion is the identity, so the card starts without rotation at the same place as its
    // position.
    card->ReplaceStartPosition(Core::Utils::TransformInfo(position, glm::quat(1.0F, 0.0F, 0.0F, 0.0F)));
  }

  if (saved) {
    // The moves and the time belong to the table: they come back with it and only with it.
    const std::shared_ptr<Shell::MovesAndTime> record = _saverGameService->MovesAndTime();
    _game->ReplaceMoves(record ? record->Moves : 0);
    // The timer is copied, so the running time does not change the saved record. A missing record
    // or a missing timer gives zero.
    _game->ReplaceTimer(record && record->Timer ? std::make_shared<::Utils::Timer>(*record->Timer) : ::Utils::Timer::Zero());
    // No deal is requested: the cards already lie where they were saved.
    _game->ReplaceGameStage(EGameStage::Trick);
  } else {
    _action->CreateEntity()->AddGoNextStage(EGameStage::DealCards);
  }

  // The callback holds its own pointer to the manager and does not depend on this system still
  // existing.
  const std::shared_ptr<Ads::IBannerManager> banner = _bannerManager;
  // The handle is kept so that MakeDispose can cancel the banner. At 60 frames a second, 350
  // frames are just under six seconds.
  _disposable = Engine::Rx::Observable::TimerFrame(BannerDelayFrames).Subscribe([banner](const std::int64_t&) {
    banner->Show(std::make_shared<Ads::AdRequest>());
  });
}

}  // namespace Ecs
