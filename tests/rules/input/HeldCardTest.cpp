#include <algorithm>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "model/ContextsExtensions.h"
#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"
#include "tests/support/rules/TableScript.h"

// A card stays held while the finger is down or after a release over nothing; the table can change
// under it meanwhile. These are the player's sequences that once played a held card from a place
// it no longer had.
namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using RulesSupport::RulesHarness;
using Ecs::Utils::EcsCardUtils;

const glm::vec3 OffTheTable(30.0F, 0.0F, 100.0F);

glm::vec3 At(GameEntity* entity) { return entity->position()->Value; }

GameEntity* UpperTop(RulesHarness& h) {
  for (GameEntity* card : h.Cards()) {
    if (card->isInUpperDeck() && card->orderIndex()->Value == 0) return card;
  }
  return nullptr;
}

// A dealt table on which the upper deck's top card, held, fits the top card of a stack: the deck is
// drawn until it does, and the card is pressed.
struct Held {
  GameEntity* stack = nullptr;
  GameEntity* card = nullptr;
  CardKey top;
  int moves = 0;
};

std::optional<Held> DrawAndHold(RulesHarness& h) {
  if (!h.StartDealt()) return std::nullopt;
  for (int draw = 0; draw < 24; ++draw) {
    if (!h.TapAndSettle(At(h.game().deckEntity()))) return std::nullopt;
    h.Frames(3);
    GameEntity* drawn = UpperTop(h);
    for (GameEntity* stack : h.Stacks()) {
      if (!stack->hasLastCard() || !EcsCardUtils::CanMoveToStack(drawn->cardKey()->Value, stack->lastCard()->Value)) {
        continue;
      }
      const Held held{stack, drawn, stack->lastCard()->Value, h.game().moves()->Value};
      h.PointerDown(At(drawn));
      h.Frames(1);
      return held;
    }
  }
  return std::nullopt;
}

// The upper deck's orders run 0, 1, 2 .. and only its top card is available.
void ExpectUpperDeckWhole(RulesHarness& h) {
  std::vector<int> orders;
  for (GameEntity* card : h.Cards()) {
    if (!card->isInUpperDeck()) continue;
    orders.push_back(card->orderIndex()->Value);
    EXPECT_EQ(card->isAvailable(), card->orderIndex()->Value == 0) << card->cardKey()->Value.ToString();
  }
  std::sort(orders.begin(), orders.end());
  for (std::size_t i = 0; i < orders.size(); ++i) EXPECT_EQ(orders[i], static_cast<int>(i));
}

void ExpectNothingHeld(RulesHarness& h) {
  for (GameEntity* card : h.Cards()) {
    SCOPED_TRACE(card->cardKey()->Value.ToString());
    EXPECT_FALSE(card->isPlaying());
    EXPECT_FALSE(card->isDragged());
    EXPECT_FALSE(card->hasParent());
    EXPECT_FALSE(card->isChildCards());
  }
}

// Press the upper deck's top card, let go over nothing (it stays held), press the deck, drag and
// let go on a stack it fitted: the draw sent the held card back, so it stays on the upper deck
// under the card just drawn, and that one is the playable top.
TEST(HeldCard, ADrawSendsTheHeldUpperDeckCardBack) {
  RulesHarness h;
  const auto setup = DrawAndHold(h);
  ASSERT_TRUE(setup);
  auto [stack, held, top, moves] = *setup;
  h.PointerUp(OffTheTable);
  h.Frames(1);
  ASSERT_TRUE(held->isPlaying());
  h.PointerDown(At(h.game().deckEntity()));
  h.Frames(1);
  h.Drag(At(h.Card(top)));
  h.Frames(3);
  h.PointerUp(At(h.Card(top)));
  h.Frames(10);
  EXPECT_TRUE(held->isInUpperDeck());
  EXPECT_EQ(held->orderIndex()->Value, 1);
  // It glided to its new place under the card drawn.
  EXPECT_LT(glm::distance(held->position()->Value, held->startPosition()->Value.Position), 0.01F);
  EXPECT_EQ(stack->lastCard()->Value, top);
  EXPECT_EQ(h.game().moves()->Value, moves + 1);
  ExpectUpperDeckWhole(h);
  ExpectNothingHeld(h);
  // The card drawn plays as the top one.
  GameEntity* drawn = UpperTop(h);
  ASSERT_NE(drawn, nullptr);
  EXPECT_NE(drawn, held);
}

// Press the card just drawn, drag, let go over nothing, undo the draw, and tap a stack it fitted:
// the undo took the card back into the deck and ended the hold, so the tap plays nothing and the
// deck stays a deck.
TEST(HeldCard, AnUndoEndsTheHoldOfACardItPutsBackInTheDeck) {
  RulesHarness h;
  const auto setup = DrawAndHold(h);
  ASSERT_TRUE(setup);
  auto [stack, held, top, moves] = *setup;
  const int score = h.game().score()->Value;
  h.Drag(OffTheTable + glm::vec3(0.0F, 0.0F, -50.0F));
  h.Frames(3);
  h.PointerUp(OffTheTable);
  h.Frames(1);
  ASSERT_TRUE(held->isPlaying());
  h.action().CreateEntity()->isUndoStep(true);
  h.Frames(1);
  h.PointerDown(At(h.Card(top)));
  h.PointerUp(At(h.Card(top)));
  h.Frames(1);
  ASSERT_TRUE(h.FramesUntil([&] { return h.CardsResting(); }, 60));
  EXPECT_TRUE(held->isInDeck());
  EXPECT_FALSE(held->isAvailable());
  EXPECT_FALSE(held->isFrontUp());
  EXPECT_EQ(held->owner()->Uid, h.game().deckEntity()->uid()->Value);
  EXPECT_FALSE(h.game().deckEntity()->hasLastCard());
  EXPECT_EQ(stack->lastCard()->Value, top);
  EXPECT_EQ(h.game().score()->Value, score);
  EXPECT_EQ(h.game().moves()->Value, moves);
  for (GameEntity* card : h.Cards()) {
    if (card->isInDeck()) {
      EXPECT_FALSE(card->isAvailable() || card->isFrontUp()) << card->cardKey()->Value.ToString();
    }
  }
  ExpectNothingHeld(h);
}

// A run dropped where it does not fit goes back, and its riders come down a frame later; a press
// on another run in the frame between picks nothing up, so each run stays whole on its own stack.
TEST(HeldCard, APressWhileRidersWaitForTheirEndOfDragPicksNothingUp) {
  RulesHarness h;
  RulesSupport::DealAndSettle(h);
  RulesSupport::ClearTable(h);
  using RulesSupport::Put;
  using RulesSupport::Stack;
  Put(h, Stack(h, 0), CardKey{ECardSuit::Spades, ECardRank::K}, 0, true);
  Put(h, Stack(h, 0), CardKey{ECardSuit::Hearts, ECardRank::Q}, 1, true);
  Put(h, Stack(h, 1), CardKey{ECardSuit::Clubs, ECardRank::K}, 0, true);
  Put(h, Stack(h, 1), CardKey{ECardSuit::Diamonds, ECardRank::Q}, 1, true);
  h.Frames(2);
  GameEntity* first = h.Card({ECardSuit::Spades, ECardRank::K});
  GameEntity* second = h.Card({ECardSuit::Clubs, ECardRank::K});
  GameEntity* refusal = h.Card({ECardSuit::Diamonds, ECardRank::Q});
  h.PointerDown(At(first));
  h.Frames(1);
  h.Drag(At(refusal));
  h.Frames(3);
  h.PointerUp(At(refusal));
  h.Frames(1);
  ASSERT_FALSE(first->isPlaying());
  h.PointerDown(At(second));
  h.Frames(1);
  EXPECT_FALSE(second->isPlaying());
  h.Drag(At(first));
  h.Frames(2);
  h.PointerUp(At(first));
  h.Frames(5);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    const auto cards = h.StackCards(&Stack(h, i));
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(cards[0]->orderIndex()->Value, 0);
    EXPECT_EQ(cards[1]->orderIndex()->Value, 1);
    EXPECT_EQ(Stack(h, i).lastCard()->Value, cards[1]->cardKey()->Value);
  }
  EXPECT_EQ(h.StackCards(&Stack(h, 0))[1]->cardKey()->Value, (CardKey{ECardSuit::Hearts, ECardRank::Q}));
  EXPECT_EQ(h.StackCards(&Stack(h, 1))[1]->cardKey()->Value, refusal->cardKey()->Value);
  ExpectNothingHeld(h);
}

// A release judges the held card where it lies now: one that can no longer be played goes back as
// a refused drop does, with no move counted.
TEST(HeldCard, AReleaseSendsBackACardThatCanNoLongerBePlayed) {
  struct Case {
    const char* name;
    bool upperDeck;  // else a stack's top card
  };
  for (const Case c : {Case{"an upper-deck card below the top", true}, Case{"a card no longer available", false}}) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    const auto setup = DrawAndHold(h);
    ASSERT_TRUE(setup);
    auto [stack, held, top, moves] = *setup;
    // What a change of the table under the card leaves it as.
    if (c.upperDeck) {
      held->ReplaceOrderIndex(1);
    } else {
      held->isAvailable(false);
    }
    h.PointerUp(At(h.Card(top)));
    h.Frames(1);
    EXPECT_FALSE(held->isPlaying());
    EXPECT_TRUE(held->isInUpperDeck());
    EXPECT_EQ(held->position()->Value, held->startPosition()->Value.Position);
    EXPECT_EQ(stack->lastCard()->Value, top);
    EXPECT_EQ(h.game().moves()->Value, moves);
  }
}

}  // namespace
