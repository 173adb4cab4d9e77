#include <cstdint>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "utils/LocationVo.h"

namespace {

// The geolocation answer comes from outside: an integer member holding a number that is no integer
// or does not fit is refused as a member of the wrong type, never converted out of range.
TEST(LocationVo, AnIntegerMemberOutOfRangeOrFractionalIsRefused) {
  for (const char* text : {R"({"ts": 9777777777777777700000})", R"({"ts": 1.5})", R"({"geoplugin_status": 4294967296})",
                           R"({"geoplugin_status": -2147483649})", R"({"geoplugin_inEU": 18446744073709551615})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW((void)nlohmann::json::parse(text).get<Utils::LocationVo>(), nlohmann::json::type_error);
  }
  const auto location = nlohmann::json::parse(R"({"ts": -9223372036854775808, "geoplugin_status": 2147483647})").get<Utils::LocationVo>();
  EXPECT_EQ(location.TimestampSec, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(location.Status, 2147483647);
}

}  // namespace
