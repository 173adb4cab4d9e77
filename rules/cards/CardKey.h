#pragma once

#include <compare>
#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "rules/cards/ECardRank.h"
#include "rules/cards/ECardSuit.h"

namespace Core::Cards {

// The identity of a card: its suit and rank. A plain value, copied and compared whole; the default
// key (both fields 0) names no card.
struct CardKey {
  ECardSuit Suit{};
  ECardRank Rank{};

  constexpr CardKey() = default;
  constexpr CardKey(ECardSuit suit, ECardRank rank) : Suit(suit), Rank(rank) {}

  [[nodiscard]] constexpr bool Equals(const CardKey& other) const noexcept {
    return Suit == other.Suit && Rank == other.Rank;
  }
  // Rank ^ (Suit * 397) in wrapping 32-bit arithmetic; saved tables never store it, but equal keys
  // must land in the same index bucket.
  [[nodiscard]] std::int32_t GetHashCode() const noexcept;
  // Negative, zero or positive: suits first, then ranks, by their numbers (the ace last in a suit).
  [[nodiscard]] int CompareTo(const CardKey& other) const noexcept;
  // "H 10", "S A", "C 2"; fails like ToShortString for a suit outside the four.
  [[nodiscard]] std::string ToString() const;

  // 'C', 'D', 'H' or 'S'; any other value throws std::logic_error (not implemented).
  [[nodiscard]] static std::string ToShortString(ECardSuit suit);
  // 2 to 10 as the number; J, Q, K, A by name; any other value as its number.
  [[nodiscard]] static std::string ToShortString(ECardRank rank);

  friend constexpr bool operator==(const CardKey& l, const CardKey& r) noexcept { return l.Equals(r); }
  friend std::strong_ordering operator<=>(const CardKey& l, const CardKey& r) noexcept {
    return l.CompareTo(r) <=> 0;
  }
};

// Text form used where a key is shown by the entity framework (index errors).
[[nodiscard]] std::string ToString(const CardKey& key);

// {"Suit": number, "Rank": number}, in that order.
void to_json(nlohmann::json& json, const CardKey& key);
void to_json(nlohmann::ordered_json& json, const CardKey& key);
void from_json(const nlohmann::json& json, CardKey& key);
void from_json(const nlohmann::ordered_json& json, CardKey& key);

}  // namespace Core::Cards

template <>
struct std::hash<Core::Cards::CardKey> {
  [[nodiscard]] std::size_t operator()(const Core::Cards::CardKey& key) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(key.GetHashCode()));
  }
};
