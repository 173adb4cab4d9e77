#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Utils {

namespace JsonConverterParts {
// The floats as one text joined by "|", each the shortest text that reads back exactly, whatever
// the locale: (1, 0.1, -2.5) is "1|0.1|-2.5".
[[nodiscard]] std::string Join(const float* parts, std::size_t count);
// The first count parts of such a text; throws std::invalid_argument when there are fewer or one
// is not a float. Parts after them are ignored.
void Split(std::string_view text, float* parts, std::size_t count);
}  // namespace JsonConverterParts

// Writes a vector or rotation as one JSON text of its components ("x|y|z", quaternions
// "x|y|z|w") and reads it back. Reading anything but a text throws nlohmann's type error. No
// saved format of the game uses these; they are for callers that want the compact form.
template <class Value>
class PartsJsonConverter {
public:
    static constexpr std::size_t Parts = std::is_same_v<Value, Engine::Core::Quaternion> ? 4 : Value::length();

    void WriteJson(nlohmann::json& writer, const Value& value) const {
        const auto parts = Components(value);
        writer = JsonConverterParts::Join(parts.data(), Parts);
    }
    [[nodiscard]] Value ReadJson(const nlohmann::json& reader) const {
        std::array<float, Parts> parts{};
        JsonConverterParts::Split(reader.get_ref<const std::string&>(), parts.data(), Parts);
        return FromComponents(parts);
    }
    [[nodiscard]] bool CanConvert(const std::type_info& objectType) const noexcept { return objectType == typeid(Value); }

private:
    static std::array<float, Parts> Components(const Value& value) {
        if constexpr (std::is_same_v<Value, Engine::Core::Quaternion>) return {value.x, value.y, value.z, value.w};
        else {
            std::array<float, Parts> parts{};
            for (std::size_t i = 0; i < Parts; ++i) parts[i] = value[static_cast<typename Value::length_type>(i)];
            return parts;
        }
    }
    static Value FromComponents(const std::array<float, Parts>& parts) {
        if constexpr (std::is_same_v<Value, Engine::Core::Quaternion>)
            return Engine::Core::MakeQuaternion(parts[0], parts[1], parts[2], parts[3]);
        else {
            Value value{};
            for (std::size_t i = 0; i < Parts; ++i) value[static_cast<typename Value::length_type>(i)] = parts[i];
            return value;
        }
    }
};

// The same for an optional value: nothing is written as null, and null reads as nothing.
template <class Value>
class NullablePartsJsonConverter {
public:
    void WriteJson(nlohmann::json& writer, const std::optional<Value>& value) const {
        if (value) inner_.WriteJson(writer, *value);
        else writer = nullptr;
    }
    [[nodiscard]] std::optional<Value> ReadJson(const nlohmann::json& reader) const {
        if (reader.is_null()) return std::nullopt;
        return inner_.ReadJson(reader);
    }
    [[nodiscard]] bool CanConvert(const std::type_info& objectType) const noexcept {
        return objectType == typeid(std::optional<Value>);
    }

private:
    PartsJsonConverter<Value> inner_;
};

using Vector2JsonConverter = PartsJsonConverter<Engine::Core::Vector2>;
using Vector3JsonConverter = PartsJsonConverter<Engine::Core::Vector3>;
using QuaternionJsonConverter = PartsJsonConverter<Engine::Core::Quaternion>;
using NullableVector2JsonConverter = NullablePartsJsonConverter<Engine::Core::Vector2>;
using NullableVector3JsonConverter = NullablePartsJsonConverter<Engine::Core::Vector3>;
using NullableQuaternionJsonConverter = NullablePartsJsonConverter<Engine::Core::Quaternion>;

}  // namespace Utils
