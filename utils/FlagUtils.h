#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

namespace Utils {

// The members of an enumeration, for FlagUtils::GetFirst and GetLast; C++ cannot list them, so
// an enumeration that needs those specialises this with `static constexpr std::array values`.
template <class TEnum>
struct EnumValues;

// Bit arithmetic on flag enumerations and flag integers.
namespace FlagUtils {

template <class TEnum>
[[nodiscard]] constexpr auto Unsigned(TEnum value) noexcept {
    return static_cast<std::make_unsigned_t<std::underlying_type_t<TEnum>>>(value);
}

// The members ordered by their unsigned value.
template <class TEnum>
[[nodiscard]] constexpr auto SortedValues() {
    static_assert(std::is_enum_v<TEnum>, "FlagUtils works on enumerations");
    auto values = EnumValues<TEnum>::values;
    static_assert(values.size() > 0, "EnumValues lists no member");
    std::sort(values.begin(), values.end(), [](TEnum a, TEnum b) { return Unsigned(a) < Unsigned(b); });
    return values;
}

// The member with the smallest unsigned value.
template <class TEnum>
[[nodiscard]] constexpr TEnum GetFirst() {
    return SortedValues<TEnum>().front();
}

// The member with the largest unsigned value.
template <class TEnum>
[[nodiscard]] constexpr TEnum GetLast() {
    return SortedValues<TEnum>().back();
}

// The lowest set bit (v AND -v); 0 for 0.
template <class TEnum>
[[nodiscard]] constexpr TEnum GetRightmostFlag(TEnum e) noexcept {
    const auto v = Unsigned(e);
    return static_cast<TEnum>(static_cast<decltype(v)>(v & (~v + 1u)));
}

template <class TEnum>
[[nodiscard]] constexpr TEnum RemoveFlag(TEnum flags, TEnum removed) noexcept {
    return static_cast<TEnum>(static_cast<decltype(Unsigned(flags))>(Unsigned(flags) & ~Unsigned(removed)));
}

// Shifted left by one bit; the top bit falls off.
[[nodiscard]] constexpr int GetNextFlag(int flag) noexcept {
    return static_cast<int>(static_cast<std::uint32_t>(flag) << 1);
}

// Shifted right by one bit, keeping the sign.
[[nodiscard]] constexpr int GetPreviousFlag(int flag) noexcept { return flag >> 1; }

}  // namespace FlagUtils

}  // namespace Utils
