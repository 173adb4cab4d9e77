#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/di/TypeName.h"

namespace Engine::Di {

// The identifier of a signal declaration: a text, a number or an enumeration value (the window
// layers use their layer). Two identifiers are equal when they are of the same kind and value, so
// EWindowLayer::Local and the number 0 are different identifiers.
class SignalId {
public:
    SignalId(std::string text) : kind_(typeid(std::string)), text_(std::move(text)) {}  // NOLINT: implicit on purpose
    SignalId(const char* text) : SignalId(std::string(text)) {}                           // NOLINT

    template <class E>
        requires std::is_enum_v<E>
    SignalId(E value)  // NOLINT
        : kind_(typeid(E)),
          value_(static_cast<std::int64_t>(value)),
          text_(ShortTypeName(TypeNameOf<E>()) + "(" + std::to_string(value_) + ")") {}

    template <std::integral I>
        requires(!std::same_as<I, bool>)
    SignalId(I value)  // NOLINT
        : kind_(typeid(std::int64_t)), value_(static_cast<std::int64_t>(value)), text_(std::to_string(value)) {}

    [[nodiscard]] const std::string& ToString() const noexcept { return text_; }
    [[nodiscard]] std::type_index Kind() const noexcept { return kind_; }
    [[nodiscard]] std::int64_t Value() const noexcept { return value_; }

    friend bool operator==(const SignalId& a, const SignalId& b) {
        return a.kind_ == b.kind_ && a.value_ == b.value_ && a.text_ == b.text_;
    }

private:
    std::type_index kind_;
    std::int64_t value_ = 0;
    std::string text_;
};

}  // namespace Engine::Di
