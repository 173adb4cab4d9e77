/*
 * Keeps turn and selection state as flags on the gamer entities themselves, so the methods share
 * nothing but the context and look the gamers up afresh on each call.
 */
#include "rules/spades/EcsGamerUtils.h"

#include <vector>

#include "model/ContextsExtensions.h"
#include "model/generated/GameMatcher.h"
#include "rules/spades/EcsTricksUtils.h"

namespace Ecs::Utils {
namespace {

// Fills a separate vector, so callers can change gamers while looping over it.
std::vector<GameEntity*> Gamers(GameContext& context) {
  std::vector<GameEntity*> gamers;
  context.GetGroup(GameMatcher::AllOf({GameMatcher::Gamer()}).NoneOf({GameMatcher::Destroyed()})).GetEntities(gamers);
  return gamers;
}

}  // namespace

void EcsGamerUtils::ResetGamers(GameContext& context) {
  for (GameEntity* gamer : Gamers(context)) {
    gamer->isPlaying(false);
    gamer->isPlayed(false);
    gamer->isSelected(false);
  }
}

void EcsGamerUtils::ClearGamersBidsAndHand(GameContext& context) {
  for (GameEntity* gamer : Gamers(context)) gamer->ReplaceHandMade(0);
}

void EcsGamerUtils::SetGamerSelected(GameContext& context, const ::Utils::Uid& gamerUid) {
  // Writes to every gamer, which clears the former selection in the same pass; a uid that matches
  // nobody leaves no gamer selected.
  for (GameEntity* gamer : Gamers(context)) gamer->isSelected(gamer->hasUid() && gamer->uid()->Value == gamerUid);
}

GameEntity* EcsGamerUtils::GetSelectedGamer(GameContext& context) {
  for (GameEntity* gamer : Gamers(context)) {
    if (gamer->isSelected()) return gamer;
  }
  // Null tells the caller that no gamer is selected.
  return nullptr;
}

GameEntity* EcsGamerUtils::GetFirstPlayCardGamerInTrick(GameContext& context) {
  GameEntity* lastTrick = EcsTricksUtils::GetLastTrickResult(context);
  if (lastTrick != nullptr) {
    // The winner is stored as a uid, which may no longer lead to an entity; the player is then the
    // fallback, as before the first trick.
    if (GameEntity* winner = ContextsExtensions::GetEntityWithUid(context, lastTrick->trickResult()->WinnerUid)) {
      return winner;
    }
  }
  return context.playerEntity();
}

}  // namespace Ecs::Utils
