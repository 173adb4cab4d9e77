/*
 * Checks the flag helpers on an enum whose members are out of order and include the sign bit,
 * where signed and unsigned views differ.
 */
#include "utils/FlagUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

enum class Flags : std::int32_t { Top = 8, A = 1, Negative = -2147483647 - 1, B = 4 };

}  // namespace

// Must precede the first use with Flags. The values are unsorted, so taking the first or last
// entry would give Top and B, both wrong answers.
template <>
struct Utils::EnumValues<Flags> {
    static constexpr std::array values{Flags::Top, Flags::A, Flags::Negative, Flags::B};
};

namespace {

namespace FlagUtils = Utils::FlagUtils;

TEST(FlagUtils, FirstAndLastFollowTheUnsignedOrder) {
    // The sign bit makes the negative member the largest.
    EXPECT_EQ(FlagUtils::GetFirst<Flags>(), Flags::A);
    EXPECT_EQ(FlagUtils::GetLast<Flags>(), Flags::Negative);
}

TEST(FlagUtils, BitArithmetic) {
    // 12 is binary 1100, whose lowest set bit is 4.
    EXPECT_EQ(FlagUtils::GetRightmostFlag(static_cast<Flags>(12)), Flags::B);
    EXPECT_EQ(FlagUtils::GetRightmostFlag(static_cast<Flags>(0)), static_cast<Flags>(0));
    EXPECT_EQ(FlagUtils::GetRightmostFlag(Flags::Negative), Flags::Negative);
    EXPECT_EQ(FlagUtils::RemoveFlag(static_cast<Flags>(7), static_cast<Flags>(2)), static_cast<Flags>(5));
    EXPECT_EQ(FlagUtils::GetNextFlag(4), 8);
    EXPECT_EQ(FlagUtils::GetNextFlag(1 << 30), -2147483647 - 1);
    EXPECT_EQ(FlagUtils::GetPreviousFlag(8), 4);
    // The shift keeps the sign; an unsigned shift of -4 would give 2147483646.
    EXPECT_EQ(FlagUtils::GetPreviousFlag(-4), -2);
}

}  // namespace
