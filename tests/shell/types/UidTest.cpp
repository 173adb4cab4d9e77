/*
 * Pins down a Uid's equality, hash, text form and JSON form, with -1 as the empty value.
 */
#include "shell/types/Uid.h"

#include <stdexcept>
#include <unordered_set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Utils::Uid;

TEST(Uid, ComparesAndHashesByItsNumber) {
  EXPECT_EQ(Uid(7), Uid(7));
  EXPECT_NE(Uid(7), Uid(8));
  EXPECT_EQ(Uid(7).GetHashCode(), 7);
  EXPECT_EQ(Uid::Empty, Uid(-1));
  EXPECT_EQ(static_cast<std::int32_t>(Uid(42)), 42);
  // Finding a separately built Uid(3) needs equal values to give equal hashes.
  const std::unordered_set<Uid> uids{Uid(3)};
  EXPECT_TRUE(uids.contains(Uid(3)));
}

TEST(Uid, TextRoundTripsThroughParse) {
  EXPECT_EQ(Uid(7).ToString(), "Uid #7");
  EXPECT_EQ(Uid(-1).ToString(), "Uid #-1");
  EXPECT_EQ(Uid::Parse(Uid(2147483647).ToString()), Uid(2147483647));
  EXPECT_EQ(Uid::Parse(Uid::Empty.ToString()), Uid::Empty);
  // Text shorter than the prefix "Uid #" and a full prefix with no number after it fail with
  // different exception types.
  EXPECT_THROW((void)Uid::Parse("Uid "), std::out_of_range);
  EXPECT_THROW((void)Uid::Parse("Uid #x"), std::invalid_argument);
}

TEST(Uid, JsonIsTheValueField) {
  const nlohmann::ordered_json written = Uid(12);
  EXPECT_EQ(written.dump(), R"({"_value":12})");
  EXPECT_EQ(nlohmann::json::parse(R"({"_value": 5})").get<Uid>(), Uid(5));
}
