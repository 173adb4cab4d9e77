#pragma once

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

}  // namespace RulesSupport
