#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "model/generated/GameEntity.h"
#include "rules/cards/CardKey.h"
#include "tests/support/rules/RulesHarness.h"

// Tables laid out by hand on a dealt harness, for the rules that read whole tables (the hints and
// the player aids): the test empties the table and puts the few cards it needs where it wants them.
namespace RulesSupport {

// Starts the harness and steps past the deal and its first undo snapshot, until the table rests.
void DealAndSettle(RulesHarness& h);
// The i-th stack and foundation in group order.
GameEntity& Stack(RulesHarness& h, int i);
GameEntity& Found(RulesHarness& h, int i);

// Every card back into the deck face down at order 0, every pile empty.
void ClearTable(RulesHarness& h);
// Puts the card on the pile (a stack, a foundation or the upper deck) at order, face up and
// Available or face down, at the place a deal would give it. Cards are put bottom first: the last
// one put on a stack or foundation becomes its LastCard.
GameEntity& Put(RulesHarness& h, GameEntity& pile, const Core::Cards::CardKey& key, int order, bool faceUp);

// What one card is on the table apart from where it lies: its pile, its place there, its faces.
struct CardPile {
  Core::Cards::CardKey key;
  ::Utils::Uid owner;
  int order = 0;
  bool inDeck = false, inUpperDeck = false, inStack = false, inFoundation = false;
  bool frontUp = false, available = false;
  friend bool operator==(const CardPile&, const CardPile&) = default;
};
// ... and where it rests (its start position, which a glide ends near but not on).
struct CardState : CardPile {
  glm::vec3 rest{};
  friend bool operator==(const CardState&, const CardState&) = default;
};
[[nodiscard]] CardPile PileOf(GameEntity& card);
[[nodiscard]] CardState StateOf(GameEntity& card);
// The whole table: every card in creation order, then the top card of each stack and foundation in
// group order (the default key for an empty pile).
struct TableState {
  std::vector<CardState> cards;
  std::vector<Core::Cards::CardKey> lastCards;
  friend bool operator==(const TableState&, const TableState&) = default;
};
[[nodiscard]] TableState ReadTable(RulesHarness& h);

}  // namespace RulesSupport
