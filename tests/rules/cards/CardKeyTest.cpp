/*
 * Pins the value semantics of a card key: its text, hash, order, equality and JSON form. Suits
 * count from 0 (clubs) to 3 (spades) and ranks from 2 to 14 with the ace highest, and the expected
 * hashes, order and JSON all rest on those numbers. Casts build keys outside these ranges to fix
 * what happens there.
 */
#include "rules/cards/CardKey.h"

#include <stdexcept>
#include <unordered_set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;

TEST(CardKey, TextIsSuitLetterBlankRank) {
  struct Case {
    CardKey key;
    const char* text;
  };
  const Case cases[] = {
      {{ECardSuit::Hearts, ECardRank::Ten}, "H 10"},
      {{ECardSuit::Spades, ECardRank::A}, "S A"},
      {{ECardSuit::Clubs, ECardRank::Two}, "C 2"},
      {{ECardSuit::Diamonds, ECardRank::Q}, "D Q"},
      {{ECardSuit::Clubs, static_cast<ECardRank>(20)}, "C 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.key.ToString(), c.text);
  }
}

TEST(CardKey, SuitOutsideTheFourHasNoText) {
  // Suit 4 is one past spades. An unknown rank prints as its number, as in "C 20" above, but an
  // unknown suit has no letter and throws.
  EXPECT_THROW((void)CardKey(static_cast<ECardSuit>(4), ECardRank::A).ToString(), std::logic_error);
}

// The suit is multiplied first and the rank xored in after. For the jack of diamonds that is 1 *
// 397 = 397, and 397 ^ 11 = 390.
TEST(CardKey, HashIsRankXorSuitTimes397) {
  struct Case {
    CardKey key;
    std::int32_t hash;
  };
  const Case cases[] = {
      {{ECardSuit::Clubs, ECardRank::Two}, 2},
      {{ECardSuit::Diamonds, ECardRank::J}, 390},
      {{ECardSuit::Hearts, ECardRank::Ten}, 784},
      {{ECardSuit::Spades, ECardRank::A}, 1193},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.ToString());
    EXPECT_EQ(c.key.GetHashCode(), c.hash);
  }
  // Wraps instead of overflowing on values no card has.
  EXPECT_EQ(CardKey(static_cast<ECardSuit>(0x7fffffff), ECardRank::Two).GetHashCode(),
            static_cast<std::int32_t>(2U ^ (0x7fffffffU * 397U)));
}

// The suit outweighs the rank, so the ace of clubs still sorts below the two of diamonds.
// CompareTo is checked for its sign, not for a particular value.
TEST(CardKey, OrdersBySuitThenRankWithTheAceLast) {
  EXPECT_LT(CardKey(ECardSuit::Clubs, ECardRank::A), CardKey(ECardSuit::Diamonds, ECardRank::Two));
  EXPECT_LT(CardKey(ECardSuit::Hearts, ECardRank::K), CardKey(ECardSuit::Hearts, ECardRank::A));
  EXPECT_GT(CardKey(ECardSuit::Spades, ECardRank::Two).CompareTo(CardKey(ECardSuit::Hearts, ECardRank::A)), 0);
  EXPECT_EQ(CardKey(ECardSuit::Hearts, ECardRank::Q).CompareTo(CardKey(ECardSuit::Hearts, ECardRank::Q)), 0);
}

TEST(CardKey, EqualWhenSuitAndRankAreEqual) {
  const CardKey heartsQueen(ECardSuit::Hearts, ECardRank::Q);
  EXPECT_EQ(heartsQueen, CardKey(ECardSuit::Hearts, ECardRank::Q));
  EXPECT_NE(heartsQueen, CardKey(ECardSuit::Diamonds, ECardRank::Q));
  EXPECT_NE(heartsQueen, CardKey(ECardSuit::Hearts, ECardRank::K));
  std::unordered_set<CardKey> keys{heartsQueen};
  // The lookup uses a separately built key, so it succeeds only if equal keys also hash alike.
  EXPECT_TRUE(keys.contains(CardKey(ECardSuit::Hearts, ECardRank::Q)));
}

TEST(CardKey, JsonIsSuitThenRankAsNumbers) {
  const CardKey key(ECardSuit::Spades, ECardRank::J);
  // ordered_json keeps the order of insertion, so the dump shows that Suit is written first; plain
  // json would sort Rank ahead of it. Reading goes by name, as the swapped input below shows.
  const nlohmann::ordered_json written = key;
  EXPECT_EQ(written.dump(), R"({"Suit":3,"Rank":11})");
  EXPECT_EQ(nlohmann::json::parse(R"({"Rank": 14, "Suit": 1})").get<CardKey>(),
            CardKey(ECardSuit::Diamonds, ECardRank::A));
  EXPECT_EQ(written.get<CardKey>(), key);
}
