/*
 * Runs the opening deal in the rules harness and checks what lies on the table afterwards: counts,
 * order, which cards are open, target places and the limit on repeated faces. Each deal test
 * starts a harness and steps frames until the deal reports done, with a frame limit so that a
 * stuck deal fails instead of hanging. Settings and the deck's random source must be in place
 * before Start. SimpleCardDeal is also tried alone, without a harness.
 */
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/deal/SimpleCardDeal.h"
#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using RulesSupport::RulesHarness;

TEST(CardToStackDealSystem, StacksGetTheirStartCountsWithOnlyTheLastCardOpen) {
  RulesHarness h;
  h.Start();
  ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone(); }, 40));
  for (GameEntity* stack : h.Stacks()) {
    const auto cards = h.StackCards(stack);
    ASSERT_EQ(static_cast<int>(cards.size()), stack->cardStackStartCount()->value);
    for (std::size_t k = 0; k < cards.size(); ++k) {
      const bool last = k + 1 == cards.size();
      // Order index 0 is the bottom card and the index grows towards the open one. In the upper
      // deck the count runs the other way, from the newest card.
      EXPECT_EQ(cards[k]->orderIndex()->Value, static_cast<int>(k));
      EXPECT_EQ(cards[k]->isFrontUp(), last);
      EXPECT_EQ(cards[k]->isAvailable(), last);
      EXPECT_FALSE(cards[k]->isInDeck());
    }
    // The stack keeps its top card's key in a component of its own, which has to agree with the
    // cards that name the stack as owner.
    EXPECT_EQ(stack->lastCard()->Value, cards.back()->cardKey()->Value);
  }
}

TEST(CardToStackDealSystem, CardsGlideToTheirOffsetsInEachOrientation) {
  struct Case {
    Shell::EOrientationType orientation;
    glm::vec3 step;  // per card below: Z along x in portrait, along -z in landscape
  };
  const Case cases[] = {{Shell::EOrientationType::Vertical, glm::vec3(2.0F, 0.05F, 0.0F)},
                        {Shell::EOrientationType::Horizontal, glm::vec3(0.0F, 0.05F, -2.0F)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.orientation));
    RulesHarness h;
    h.playerSettings->settings->OrientationType = c.orientation;
    h.Start();
    ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone(); }, 40));
    GameEntity* stack = h.Stacks().back();
    const auto cards = h.StackCards(stack);
    for (std::size_t k = 0; k < cards.size(); ++k) {
      // Each place is the stack's position plus one step per card below and a fixed lift of 0.1.
      // The card with k = 3 in portrait lies at (6, 0.25, 0) from the stack.
      const glm::vec3 expected = stack->position()->Value + c.step * static_cast<float>(k) + glm::vec3(0.0F, 0.1F, 0.0F);
      const glm::vec3 place = cards[k]->startPosition()->Value.Position;
      EXPECT_NEAR(glm::distance(place, expected), 0.0F, 1e-4F) << "card " << k;
      // glm takes w first, so this is the identity rotation.
      EXPECT_EQ(cards[k]->startPosition()->Value.Rotation, glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
    }
  }
}

// With the stacks dealt in start-count order, the k-th card (from 0) of the stack of count s
// (from 1) is dealt at this position of the deal.
int DealIndex(int s, int k) {
  // Tick t deals one card to each stack that still needs one, 8 - t cards in all. For s = 3, k = 1
  // the first tick took 7 positions and the stack of count 2 goes before, giving 7 + 1 = 8. The
  // last card, s = 7, k = 6, gets 27.
  int index = 0;
  for (int tick = 1; tick <= k; ++tick) index += 8 - tick;
  return index + (s - (k + 1));
}

TEST(CardToStackDealSystem, FilteredPositionsNeverRepeatAColourAndRank) {
  for (std::uint32_t seed : {1U, 2U, 3U, 4U, 5U}) {
    SCOPED_TRACE(seed);
    RulesHarness h;
    // The generator is shared through a pointer, so copies of the callable go on with one sequence
    // instead of each repeating it from the seed.
    auto random = std::make_shared<std::mt19937>(seed);
    h.deckDraw = [random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*random); };
    h.Start();
    ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone(); }, 40));
    std::set<std::pair<bool, ECardRank>> seen;
    // Positions in the deal where the filter lets through any card. They are skipped here because
    // a card dealt there may repeat a colour and rank.
    const std::set<int> free{0, 7, 13, 19, 24, 26, 27};
    for (GameEntity* stack : h.Stacks()) {
      const auto cards = h.StackCards(stack);
      for (std::size_t k = 0; k < cards.size(); ++k) {
        if (free.contains(DealIndex(stack->cardStackStartCount()->value, static_cast<int>(k)))) continue;
        const CardKey key = cards[k]->cardKey()->Value;
        const bool red = key.Suit == ECardSuit::Diamonds || key.Suit == ECardSuit::Hearts;
        // insert reports false when the pair is already there, so a second red five, for instance,
        // fails and is named by its text.
        EXPECT_TRUE(seen.insert({red, key.Rank}).second) << key.ToString();
      }
    }
  }
}

// The dealer remembers what it accepted, so the order of these calls matters. The five of hearts
// taken at 1 blocks the other red five at 2 but not a black one; position 7 is free and takes it,
// and position 8 filters again.
TEST(SimpleCardDeal, FreePositionsTakeAnyCardOthersOneOfEachColourAndRank) {
  Ecs::SimpleCardDeal dealer;
  EXPECT_TRUE(dealer.IsCardValid({ECardSuit::Hearts, ECardRank::Five}, 1));
  EXPECT_FALSE(dealer.IsCardValid({ECardSuit::Diamonds, ECardRank::Five}, 2));
  EXPECT_TRUE(dealer.IsCardValid({ECardSuit::Clubs, ECardRank::Five}, 2));
  EXPECT_TRUE(dealer.IsCardValid({ECardSuit::Diamonds, ECardRank::Five}, 7));
  EXPECT_FALSE(dealer.IsCardValid({ECardSuit::Diamonds, ECardRank::Five}, 8));
}

TEST(CardToStackDealSystem, DeckTapDuringTheDealLeavesTheDrawnCardOutOfTheStacks) {
  RulesHarness h;
  h.Start();
  h.Frames(5);  // the first tick has dealt one card to every stack
  // What the deck tap does to the card the next tick would take: onto the upper deck, still the
  // deck's.
  GameEntity* drawn = nullptr;
  // Takes the first card in entity order that is still in the deck.
  for (GameEntity* card : h.Cards()) {
    if (card->isInDeck()) {
      drawn = card;
      break;
    }
  }
  ASSERT_NE(drawn, nullptr);
  drawn->isInUpperDeck(true);
  Ecs::Utils::EcsCardUtils::SetOwnerFlag(*drawn, h.game(), h.game().deckEntity()->uid()->Value);
  ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone(); }, 40));
  // The remaining ticks must pass over the drawn card. Dealing it would put it in a stack while it
  // still counts as part of the upper deck.
  EXPECT_FALSE(drawn->isInStack());
  EXPECT_EQ(drawn->owner()->Uid, h.game().deckEntity()->uid()->Value);
  for (GameEntity* card : h.Cards()) EXPECT_FALSE(card->isInStack() && card->isInUpperDeck()) << card->cardKey()->Value.ToString();
}

}  // namespace
