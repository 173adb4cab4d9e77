#include "utils/ExtensionFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ExtensionFormat, TimeLeftWritesMinutesAndTwoDigitSecondsWithTheirSign) {
    struct Case {
        int seconds;
        std::string text;
    };
    const Case cases[] = {
        {125, "2:05"}, {59, "0:59"}, {0, "0:00"}, {600, "10:00"}, {-5, "0:-05"}, {-65, "-1:-05"},
        // Large counts keep the exact minute, where a float quotient would round up.
        {59999999, "999999:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Utils::ExtensionFormat::TimeLeftFormat(c.seconds), c.text);
    }
}

}  // namespace
