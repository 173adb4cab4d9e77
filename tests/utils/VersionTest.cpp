/*
 * Checks that dotted text becomes a major, minor and patch number, that malformed text is refused
 * with a message quoting it, and that versions are ordered by their first differing part.
 */
#include "utils/Version.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Utils::Version;

TEST(Version, FromStringFillsMissingPartsAndIgnoresExtraOnes) {
    struct Case {
        std::string text;
        Version expected;
    };
    // Parts after the third are not parsed at all, which is why "1.2.3.x" is accepted although
    // "1.x" is refused below.
    const Case cases[] = {{"1.2", {1, 2, 0}}, {"1.2.3.4", {1, 2, 3}}, {"7", {7, 0, 0}}, {"1.4.0", {1, 4, 0}}, {"1.2.3.x", {1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Version::FromString(c.text), c.expected);
    }
    EXPECT_EQ(Version(1, 4, 0).ToString(), "1.4.0");
}

TEST(Version, WrongFormatNamesTheText) {
    // In "1." the second part is present but empty, which is an error, unlike a part that is
    // absent and becomes 0.
    for (const std::string text : {"1.x", "", "1.", "a.1.2", "1.2.3beta"}) {
        SCOPED_TRACE(text);
        try {
            (void)Version::FromString(text);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "version " + text + " has wrong format");
        }
    }
}

TEST(Version, ComparisonsGoMajorMinorPatch) {
    EXPECT_FALSE(Version(1, 2, 0).IsGreaterThanOrEqual({1, 2, 5}));
    EXPECT_TRUE(Version(1, 3, 0).IsGreaterThanOrEqual({1, 2, 5}));
    EXPECT_TRUE(Version(1, 2, 5).IsGreaterThanOrEqual({1, 2, 5}));
    // The major part decides here: 0 is below 1, so the two nines behind it do not count.
    EXPECT_TRUE(Version(0, 9, 9).IsLessThan({1, 0, 0}));
    EXPECT_FALSE(Version(1, 0, 0).IsGreaterThan({1, 0, 0}));
    EXPECT_TRUE(Version(1, 0, 0).IsEqual({1, 0, 0}));
    EXPECT_EQ(Version(2, 0, 0).CompareTo({1, 9, 9}), 1);
    EXPECT_EQ(Version(1, 9, 9).CompareTo({2, 0, 0}), -1);
    EXPECT_EQ(Version(1, 9, 9).CompareTo({1, 9, 9}), 0);
}

}  // namespace
