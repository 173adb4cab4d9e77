/*
 * Builds tables by writing card and pile components directly, without playing any move, and reads
 * them back as plain values. DealAndSettle comes first, because the other functions work on the
 * deck, piles and cards that the started scene has spawned. ClearTable then empties the piles and
 * Put fills them one card at a time. The readers copy what they find, so a state taken before a
 * move can be compared with one taken after it.
 */
#include "tests/support/rules/TableScript.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "model/ContextsExtensions.h"
#include "rules/utils/EcsCardUtils.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace RulesSupport {
namespace {

// Both positions change together; with only the first, StateOf would still report the old resting
// place.
void Lay(GameEntity& card, const glm::vec3& place) {
  card.ReplacePosition(place);
  card.ReplaceStartPosition(Core::Utils::TransformInfo(place, glm::quat(1.0F, 0.0F, 0.0F, 0.0F)));
}

}  // namespace

void DealAndSettle(RulesHarness& h) {
  h.Start();
  // ASSERT_TRUE leaves only this function when it fails, so the calling test runs on unless it
  // checks for the failure itself.
  ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone() && h.log->Count("AddToOrder") == 1; }, 120));
  h.Frames(30);
}

// at() throws when i is out of range, for instance before the piles are spawned.
GameEntity& Stack(RulesHarness& h, int i) { return *h.Stacks().at(static_cast<std::size_t>(i)); }
GameEntity& Found(RulesHarness& h, int i) { return *h.Foundations().at(static_cast<std::size_t>(i)); }

void ClearTable(RulesHarness& h) {
  GameEntity* deck = h.game().deckEntity();
  for (GameEntity* card : h.Cards()) {
    card->isInUpperDeck(false);
    card->isFrontUp(false);
    card->isAvailable(false);
    card->ReplaceOwner(deck->uid()->Value);
    // The owner's uid and the pile flags are separate components, and StackCards reads both, so
    // they are set as a pair.
    Ecs::Utils::EcsCardUtils::SetOwnerFlag(*card, h.game(), deck->uid()->Value);
    card->ReplaceOrderIndex(0);
    Lay(*card, deck->position()->Value);
  }
  for (GameEntity* pile : h.Stacks()) {
    if (pile->hasLastCard()) pile->RemoveLastCard();
  }
  for (GameEntity* pile : h.Foundations()) {
    if (pile->hasLastCard()) pile->RemoveLastCard();
  }
}

GameEntity& Put(RulesHarness& h, GameEntity& pile, const Core::Cards::CardKey& key, int order, bool faceUp) {
  GameEntity& card = *h.Card(key);
  const bool upperDeck = pile.hasUpperDeck();
  card.isInUpperDeck(upperDeck);
  card.isFrontUp(faceUp);
  card.isAvailable(faceUp);
  card.ReplaceOwner(pile.uid()->Value);
  Ecs::Utils::EcsCardUtils::SetOwnerFlag(card, h.game(), pile.uid()->Value);
  card.ReplaceOrderIndex(order);
  const Shell::GameSettings& settings = *h.gameSettings->settings;
  const bool horiz = Shell::IsLandscape(h.playerSettings->settings->OrientationType);
  // Upper-deck cards are placed from the deck's position, not from that of the pile passed in.
  const glm::vec3 base = upperDeck ? h.game().deckEntity()->position()->Value : pile.position()->Value;
  const glm::vec3 up(0.0F, settings.PutOnTableYThreshold, 0.0F);
  // Only stacks spread their cards by order. Elsewhere the lift is the same for any order: with
  // the harness's settings, 0.05.
  Lay(card, base + (pile.isCardStack() ? Ecs::Utils::EcsCardUtils::StackOffset(settings, horiz, order) : up));
  if (!upperDeck) pile.ReplaceLastCard(key);
  return card;
}

CardPile PileOf(GameEntity& c) {
  return CardPile{c.cardKey()->Value, c.owner()->Uid,     c.orderIndex()->Value, c.isInDeck(),
                  c.isInUpperDeck(),  c.isInStack(),      c.isInFoundation(),    c.isFrontUp(),
                  c.isAvailable()};
}

CardState StateOf(GameEntity& c) { return CardState{PileOf(c), c.startPosition()->Value.Position}; }

TableState ReadTable(RulesHarness& h) {
  TableState table;
  for (GameEntity* c : h.Cards()) table.cards.push_back(StateOf(*c));
  // Stacks come before foundations, so with seven stacks the first foundation's top card is
  // lastCards[7].
  for (const auto& piles : {h.Stacks(), h.Foundations()}) {
    for (GameEntity* pile : piles) table.lastCards.push_back(pile->hasLastCard() ? pile->lastCard()->Value : Core::Cards::CardKey{});
  }
  return table;
}

}  // namespace RulesSupport
