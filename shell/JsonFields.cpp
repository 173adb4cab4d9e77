#include "shell/JsonFields.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Shell::JsonFields {

namespace {

[[noreturn]] void Fail(const char* name, const char* expected, const nlohmann::json& value) {
    throw std::runtime_error(fmt::format("\"{}\" must be {}, not {}", name, expected, value.type_name()));
}

}  // namespace

const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) Fail(key, "inside an object", object);
    const auto found = object.find(key);
    if (found == object.end()) throw std::runtime_error(fmt::format("\"{}\" is missing", key));
    return *found;
}

const nlohmann::json& ObjectMember(const nlohmann::json& object, const char* key) {
    const nlohmann::json& value = Member(object, key);
    if (!value.is_object()) Fail(key, "an object", value);
    return value;
}

std::int32_t Int32(const nlohmann::json& value, const char* name) {
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return static_cast<std::int32_t>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(number);
    } else {
        Fail(name, "an integer", value);
    }
    throw std::runtime_error(fmt::format("\"{}\" is out of the 32-bit range", name));
}

float Float(const nlohmann::json& value, const char* name) {
    if (!value.is_number()) Fail(name, "a number", value);
    const auto number = value.get<double>();
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max())))
        throw std::runtime_error(fmt::format("\"{}\" is out of the float range", name));
    return static_cast<float>(number);
}

bool Bool(const nlohmann::json& value, const char* name) {
    if (!value.is_boolean()) Fail(name, "true or false", value);
    return value.get<bool>();
}

std::optional<std::int32_t> NullableInt32Member(const nlohmann::json& object, const char* key) {
    const nlohmann::json& value = Member(object, key);
    if (value.is_null()) return std::nullopt;
    return Int32(value, key);
}

double AsWritten(float value) { return std::stod(fmt::format("{}", value)); }

}  // namespace Shell::JsonFields
