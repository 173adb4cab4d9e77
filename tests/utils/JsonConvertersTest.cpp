#include "utils/JsonConverters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <stdexcept>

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

TEST(JsonConverters, TextReadsBackExactlyWhateverTheLocale) {
    // A locale with a decimal comma, where one is installed; the text must not change with it.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const Vector3 awkward(0.3f, 1.0f / 3.0f, 16777217.0f);
    Utils::Vector3JsonConverter converter;
    nlohmann::json json;
    converter.WriteJson(json, awkward);
    const Vector3 back = converter.ReadJson(json);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(back, awkward);
    EXPECT_EQ(json.get<std::string>().find(','), std::string::npos);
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
