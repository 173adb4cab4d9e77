/*
 * Tests deck building, shuffling and validation, and the comparison by force. A scripted generator
 * replaces chance, so the shuffle's result and its number of draws can be stated exactly; one test
 * uses the real random source and checks just that no card is lost or doubled. Decks are compared
 * with one built in suit and rank order.
 */
#include "rules/cards/CardUtils.h"

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Core::Cards::CardKey;
using Core::Cards::CardUtils;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using Core::Cards::IRandom;

namespace {

// Answers every draw with a fixed function of n and counts the draws.
class FixedRandom final : public IRandom {
 public:
  // pick receives the n that the shuffle passes and must return an index from 0 to n - 1. A plain
  // function pointer suffices because the lambdas given here capture nothing.
  explicit FixedRandom(int (*pick)(int)) : _pick(pick) {}
  int Next(int n) override {
    ++draws;
    return _pick(n);
  }
  int draws = 0;

 private:
  int (*_pick)(int);
};

// The card of suit s and rank r sits at index s * 13 + r - 2, so the two of clubs is at 0 and the
// ace of spades at 51.
std::vector<CardKey> OrderedDeck() {
  std::vector<CardKey> deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      deck.emplace_back(static_cast<ECardSuit>(suit), static_cast<ECardRank>(rank));
    }
  }
  return deck;
}

// Turns the outcome of a call into text so that tables can list it. Exceptions other than
// std::invalid_argument pass through and fail the test.
std::string Expect(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "returned";
}

}  // namespace

TEST(CardUtils, FixedGeneratorsPinTheShuffle) {
  const std::vector<CardKey> ordered = OrderedDeck();

  // Picking the last candidate swaps each card with itself, so the order stays. 52 cards take 51
  // draws, as the last one left has no choice.
  FixedRandom last([](int n) { return n - 1; });
  EXPECT_EQ(CardUtils::CreateRandom(52, last), ordered);
  EXPECT_EQ(last.draws, 51);

  // Every card moves one place forward and the clubs two ends last.
  FixedRandom first([](int) { return 0; });
  // Swapping from the back with place 0 gives this rotation: 0123 becomes 3120, then 2130, then
  // 1230.
  std::vector<CardKey> rotated(ordered.begin() + 1, ordered.end());
  rotated.push_back(ordered.front());
  EXPECT_EQ(CardUtils::CreateRandom(52, first), rotated);
}

TEST(CardUtils, DeckLargerThanTheFacesKeepsDefaultKeys) {
  FixedRandom last([](int n) { return n - 1; });
  const std::vector<CardKey> deck = CardUtils::CreateRandom(54, last);
  ASSERT_EQ(deck.size(), 54U);
  // The unchanged order leaves the two surplus places at the end, still holding default keys. The
  // count matches 54, so validation fails on the equal pair instead.
  EXPECT_EQ(deck[52], CardKey());
  EXPECT_EQ(deck[53], CardKey());
  EXPECT_EQ(Expect([&] { CardUtils::ValidateCards(54, deck); }), "identical cards found");
}

TEST(CardUtils, DeckSmallerThanTheFacesIsOutOfRange) {
  FixedRandom last([](int n) { return n - 1; });
  EXPECT_THROW((void)CardUtils::CreateRandom(51, last), std::out_of_range);
  // The size is refused before the shuffle begins, so the generator is untouched.
  EXPECT_EQ(last.draws, 0);
}

TEST(CardUtils, ShuffleOfOneElementDrawsNothing) {
  FixedRandom first([](int) { return 0; });
  std::vector<int> one{7};
  CardUtils::Shuffle(std::span<int>(one), first);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> none;
  CardUtils::Shuffle(std::span<int>(none), first);
  EXPECT_EQ(first.draws, 0);
}

TEST(CardUtils, FreshlySeededDeckIsWhole) {
  Core::Cards::SystemRandom random;
  const std::vector<CardKey> deck = CardUtils::CreateRandom(52, random);
  EXPECT_EQ(std::set<CardKey>(deck.begin(), deck.end()).size(), 52U);
  EXPECT_NO_THROW(CardUtils::ValidateCards(52, deck));
}

TEST(CardUtils, ValidateCardsTexts) {
  std::vector<CardKey> whole = OrderedDeck();
  std::vector<CardKey> short51(whole.begin(), whole.end() - 1);
  std::vector<CardKey> doubled = whole;
  // Index 30 held the six of hearts and now repeats the nine of clubs from index 7. The count
  // stays 52 and the equal cards are far apart, so comparing neighbours in the given order would
  // miss them.
  doubled[30] = doubled[7];
  struct Case {
    const char* name;
    const std::vector<CardKey>& keys;
    const char* outcome;
  };
  const Case cases[] = {
      {"52 distinct", whole, "returned"},
      {"51 keys", short51, "list.Count != TotalCardCount"},
      {"two equal", doubled, "identical cards found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Expect([&] { CardUtils::ValidateCards(52, c.keys); }), c.outcome);
  }
  // Sorting the caller's vector would have moved the second nine of clubs from index 30 to index
  // 8.
  EXPECT_EQ(doubled[30], whole[7]) << "the given sequence is not sorted in place";
}

// A two of spades beats a queen of hearts despite its lower rank; within one suit the rank
// decides.
TEST(CardUtils, IsLessByForceRanksSpadesAboveOtherSuits) {
  const CardKey heartsQueen(ECardSuit::Hearts, ECardRank::Q);
  const CardKey spadesTwo(ECardSuit::Spades, ECardRank::Two);
  EXPECT_TRUE(CardUtils::IsLessByForce(heartsQueen, spadesTwo));
  EXPECT_FALSE(CardUtils::IsLessByForce(spadesTwo, heartsQueen));
  EXPECT_TRUE(CardUtils::IsLessByForce(CardKey(ECardSuit::Hearts, ECardRank::Two), heartsQueen));
}
