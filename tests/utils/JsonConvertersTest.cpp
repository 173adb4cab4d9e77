#include "utils/JsonConverters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "tests/support/DecimalCommaLocale.h"

namespace {

using Engine::Core::Quaternion;
using Engine::Core::Vector2;
using Engine::Core::Vector3;

TEST(JsonConverters, ComponentsAreTheShortestExactTextJoinedByBars) {
    nlohmann::json json;
    Utils::Vector3JsonConverter{}.WriteJson(json, Vector3(1.0f, 0.1f, -2.5f));
    EXPECT_EQ(json, "1|0.1|-2.5");
    Utils::QuaternionJsonConverter{}.WriteJson(json, Engine::Core::MakeQuaternion(0.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(json, "0|0.5|0|1");
    Utils::Vector2JsonConverter{}.WriteJson(json, Vector2(3.0f, 1e-7f));
    EXPECT_EQ(json, "3|1e-07");
}

// A decimal comma and dots between thousands, as many players' locales write numbers.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The awkward vector written and read back under whatever locale is in force: the text it wrote and
// the vector read back.
std::pair<std::string, Vector3> RoundTrip() {
    const Vector3 awkward(0.3f, 1.0f / 3.0f, 16777217.0f);
    Utils::Vector3JsonConverter converter;
    nlohmann::json json;
    converter.WriteJson(json, awkward);
    return {json.get<std::string>(), converter.ReadJson(json)};
}

// Puts the global C++ and C locales back as they were when the test ends, however it ends.
class LocaleRestorer {
public:
    LocaleRestorer() : cxx_(std::locale()), c_(std::setlocale(LC_ALL, nullptr) ? std::setlocale(LC_ALL, nullptr) : "C") {}
    ~LocaleRestorer() {
        std::locale::global(cxx_);
        std::setlocale(LC_ALL, c_.c_str());
    }
    LocaleRestorer(const LocaleRestorer&) = delete;  // restores once
    LocaleRestorer& operator=(const LocaleRestorer&) = delete;

private:
    std::locale cxx_;
    std::string c_;
};

TEST(JsonConverters, TextReadsBackExactlyWhateverTheStreamLocale) {
    const auto [plain, plainBack] = RoundTrip();
    // The global C++ locale with a decimal comma installed by the test itself, so it is there on
    // every machine; the probe shows that streams now write the comma.
    const LocaleRestorer restorer;
    std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    std::ostringstream probe;
    probe << 1234.5;
    const auto [text, back] = RoundTrip();
    ASSERT_EQ(probe.str(), "1.234,5") << "the decimal-comma locale did not take effect";
    EXPECT_EQ(text, plain);
    EXPECT_EQ(back, plainBack);
    EXPECT_EQ(back, Vector3(0.3f, 1.0f / 3.0f, 16777217.0f));
    EXPECT_EQ(text.find(','), std::string::npos);
}

TEST(JsonConverters, TextReadsBackExactlyWhateverTheCLocale) {
    // The C library's number formatting switches only to a compiled locale; the test makes its own.
    const auto [plain, plainBack] = RoundTrip();
    const TestSupport::DecimalCommaLocale made;
    if (!made.ok()) GTEST_SKIP() << "localedef can't make " << TestSupport::DecimalCommaLocale::Name << " here";
    const LocaleRestorer restorer;
    const char* switched = std::setlocale(LC_ALL, TestSupport::DecimalCommaLocale::Name);
    ASSERT_NE(switched, nullptr) << "the locale made for the test can't be used";
    const bool comma = std::localeconv()->decimal_point[0] == ',';
    const auto [text, back] = RoundTrip();
    ASSERT_TRUE(comma) << switched << " does not write a decimal comma";
    EXPECT_EQ(text, plain);
    EXPECT_EQ(back, plainBack);
    EXPECT_EQ(text.find(','), std::string::npos);
}

TEST(JsonConverters, NullableWritesNullForNothing) {
    Utils::NullableVector3JsonConverter converter;
    nlohmann::json json;
    converter.WriteJson(json, std::nullopt);
    EXPECT_TRUE(json.is_null());
    EXPECT_EQ(converter.ReadJson(json), std::nullopt);
    converter.WriteJson(json, Vector3(1, 2, 3));
    EXPECT_EQ(converter.ReadJson(json), Vector3(1, 2, 3));
}

TEST(JsonConverters, ReadingFailsForNoTextTooFewPartsOrNoNumber) {
    Utils::Vector3JsonConverter converter;
    EXPECT_THROW((void)converter.ReadJson(nlohmann::json(3)), nlohmann::json::type_error);
    EXPECT_THROW((void)converter.ReadJson("1|2"), std::invalid_argument);
    EXPECT_THROW((void)converter.ReadJson("1|x|3"), std::invalid_argument);
    EXPECT_EQ(converter.ReadJson("1|2|3|4"), Vector3(1, 2, 3));  // later parts are ignored
}

TEST(JsonConverters, EachConvertsOnlyItsOwnType) {
    EXPECT_TRUE(Utils::Vector3JsonConverter{}.CanConvert(typeid(Vector3)));
    EXPECT_FALSE(Utils::Vector3JsonConverter{}.CanConvert(typeid(std::optional<Vector3>)));
    EXPECT_TRUE(Utils::NullableVector3JsonConverter{}.CanConvert(typeid(std::optional<Vector3>)));
    EXPECT_FALSE(Utils::NullableVector2JsonConverter{}.CanConvert(typeid(Vector2)));
    EXPECT_TRUE(Utils::NullableQuaternionJsonConverter{}.CanConvert(typeid(std::optional<Quaternion>)));
}

}  // namespace
