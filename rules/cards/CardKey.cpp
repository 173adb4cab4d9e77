/*
 * Gives card keys their hash, order, text and JSON forms, working from the numbers behind suit and
 * rank. The order is built from one overflow-free comparison, and ToString joins the two short
 * names. The four JSON functions at the end only pick the library type and share one writer and
 * one reader.
 */
#include "rules/cards/CardKey.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Core::Cards {

namespace {

template <class Json>
void WriteKey(Json& json, const CardKey& key) {
  // Starting from an empty object drops whatever the value held before. ordered_json then keeps
  // Suit ahead of Rank, while plain json sorts its keys by name.
  json = Json::object();
  json["Suit"] = static_cast<std::int32_t>(key.Suit);
  json["Rank"] = static_cast<std::int32_t>(key.Rank);
}

template <class Json>
void ReadKey(const Json& json, CardKey& key) {
  // at() throws when a field is absent and get() when it is not a number. If Rank fails, Suit has
  // already been replaced in the key.
  key.Suit = static_cast<ECardSuit>(json.at("Suit").template get<std::int32_t>());
  key.Rank = static_cast<ECardRank>(json.at("Rank").template get<std::int32_t>());
}

// Compares instead of subtracting, since the difference of two distant numbers could overflow.
int CompareNumbers(std::int32_t l, std::int32_t r) noexcept { return l < r ? -1 : (l > r ? 1 : 0); }

}  // namespace

std::int32_t CardKey::GetHashCode() const noexcept {
  // Unsigned arithmetic wraps where signed overflow would be undefined.
  const auto suit = static_cast<std::uint32_t>(Suit);
  const auto rank = static_cast<std::uint32_t>(Rank);
  // For suit number 1 and rank number 10 this is 10 ^ 397 = 391. The multiplier spreads the suits
  // apart, so that cards of equal rank get different hashes.
  return static_cast<std::int32_t>(rank ^ (suit * 397U));
}

int CardKey::CompareTo(const CardKey& other) const noexcept {
  const int bySuit = CompareNumbers(static_cast<std::int32_t>(Suit), static_cast<std::int32_t>(other.Suit));
  // Rank counts only between equal suits; a different suit settles the order whatever the ranks.
  if (bySuit != 0) {
    return bySuit;
  }
  return CompareNumbers(static_cast<std::int32_t>(Rank), static_cast<std::int32_t>(other.Rank));
}

std::string CardKey::ToString() const { return ToShortString(Suit) + " " + ToShortString(Rank); }

std::string CardKey::ToShortString(ECardSuit suit) {
  switch (suit) {
    case ECardSuit::Clubs:
      return "C";
    case ECardSuit::Diamonds:
      return "D";
    case ECardSuit::Hearts:
      return "H";
    case ECardSuit::Spades:
      return "S";
  }
  throw std::logic_error("The method or operation is not implemented.");
}

std::string CardKey::ToShortString(ECardRank rank) {
  switch (rank) {
    case ECardRank::J:
      return "J";
    case ECardRank::Q:
      return "Q";
    case ECardRank::K:
      return "K";
    case ECardRank::A:
      return "A";
    // Covers the numbered cards, so 10 gives "10", and also the default key's rank, which gives
    // "0".
    default:
      return std::to_string(static_cast<std::int32_t>(rank));
  }
}

std::string ToString(const CardKey& key) { return key.ToString(); }

void to_json(nlohmann::json& json, const CardKey& key) { WriteKey(json, key); }
void to_json(nlohmann::ordered_json& json, const CardKey& key) { WriteKey(json, key); }
void from_json(const nlohmann::json& json, CardKey& key) { ReadKey(json, key); }
void from_json(const nlohmann::ordered_json& json, CardKey& key) { ReadKey(json, key); }

}  // namespace Core::Cards
