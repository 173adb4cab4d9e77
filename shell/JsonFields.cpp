/*
 * Turns members of parsed JSON into checked C++ values, in a strict and a tolerant form. The free
 * functions throw at the first problem, while MemberReader sends each problem through Unusable,
 * which either throws or records it so that the caller's fallback can be returned. Both forms look
 * the member up first, then test its JSON type, then its range, and narrow the number last, so no
 * cast meets a value its target cannot hold.
 */
#include "shell/JsonFields.h"

#include "engine/core/VectorJson.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Shell::JsonFields {

namespace {

// The type named is the JSON one: 1.5 read as an integer gives "must be an integer, not number".
[[noreturn]] void Fail(const char* name, const char* expected, const nlohmann::json& value) {
    throw std::runtime_error(fmt::format("\"{}\" must be {}, not {}", name, expected, value.type_name()));
}

}  // namespace

const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
    // Looking up a key in a non-object finds nothing, so without this test a wrong container would
    // be reported as a missing member.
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
    // Unsigned storage is compared as unsigned: read as a signed 64-bit number,
    // 18446744073709551615 would become -1 and pass the range test.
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
    // Reached from both integer branches when the range test fails, for example by 3000000000.
    throw std::runtime_error(fmt::format("\"{}\" is out of the 32-bit range", name));
}

float Float(const nlohmann::json& value, const char* name) {
    if (!value.is_number()) Fail(name, "a number", value);
    const auto number = value.get<double>();
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with values such as 1e39.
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
    // Only an explicit null reads as nothing; a missing key has already thrown in Member.
    if (value.is_null()) return std::nullopt;
    return Int32(value, key);
}

// Returns only when there is a notes list, so each caller must follow it with its own null or
// fallback return.
void MemberReader::Unusable(std::string phrase) {
    if (_notes == nullptr) throw std::runtime_error(phrase);
    _notes->push_back(std::move(phrase));
}

// The result points into the given object, so it is usable only while that object lives and the
// member stays in place.
const nlohmann::json* MemberReader::Find(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) {
        Unusable(fmt::format("\"{}\" must be inside an object, not {}", key, object.type_name()));
        return nullptr;
    }
    const auto found = object.find(key);
    if (found == object.end()) {
        Unusable(fmt::format("\"{}\" is missing", key));
        return nullptr;
    }
    return &*found;
}

const nlohmann::json* MemberReader::Object(const nlohmann::json& object, const char* key) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return nullptr;
    if (!value->is_object()) {
        Unusable(fmt::format("\"{}\" must be an object, not {}", key, value->type_name()));
        return nullptr;
    }
    return value;
}

std::int32_t MemberReader::Int32(const nlohmann::json& object, const char* key, std::int32_t fallback, std::int32_t min,
                                 std::int32_t max) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return fallback;
    // True for signed and unsigned storage alike, but not for 5.0, which is stored as a
    // floating-point number.
    if (!value->is_number_integer()) {
        Unusable(fmt::format("\"{}\" must be an integer, not {}", key, value->type_name()));
        return fallback;
    }
    // Compared as wide numbers, so a stored number of any size is judged without converting it.
    bool inRange = false;
    // A negative max must be ruled out before its cast: with a range of -10 to -1, max would
    // become a huge unsigned number and 5 would pass. The test against max also comes before the
    // signed cast, which therefore sees small numbers only.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        inRange = max >= 0 && number <= static_cast<std::uint64_t>(max) && static_cast<std::int64_t>(number) >= min;
    } else {
        const auto number = value->get<std::int64_t>();
        inRange = number >= min && number <= max;
    }
    if (!inRange) {
        Unusable(fmt::format("\"{}\" is outside {} to {}", key, min, max));
        return fallback;
    }
    return static_cast<std::int32_t>(value->get<std::int64_t>());
}

float MemberReader::Float(const nlohmann::json& object, const char* key, float fallback, float min, float max) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_number()) {
        Unusable(fmt::format("\"{}\" must be a number, not {}", key, value->type_name()));
        return fallback;
    }
    const auto number = value->get<double>();
    // Both bounds are inclusive and NaN fails. Comparing before narrowing matters: with max 1,
    // 1.00000001 is refused, though as a float it would round to 1.
    if (!(number >= static_cast<double>(min) && number <= static_cast<double>(max))) {
        Unusable(fmt::format("\"{}\" is outside {} to {}", key, min, max));
        return fallback;
    }
    return static_cast<float>(number);
}

bool MemberReader::Bool(const nlohmann::json& object, const char* key, bool fallback) {
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) {
        Unusable(fmt::format("\"{}\" must be true or false, not {}", key, value->type_name()));
        return fallback;
    }
    return value->get<bool>();
}

// Plain widening of 0.1f would give about 0.10000000149 instead.
double AsWritten(float value) { return Engine::Core::ShortestDouble(value); }

}  // namespace Shell::JsonFields
