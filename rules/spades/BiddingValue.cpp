/*
 * Creates, hashes, prints and parses bids; the blind nil is a single shared instance that survives
 * a trip through text.
 */
#include "rules/spades/BiddingValue.h"

#include <charconv>
#include <stdexcept>

namespace Core::Spades {

BiddingValue::BiddingValue(std::int32_t value) : Value(value) {
  if (value < 0) throw std::out_of_range("value");
}

const std::shared_ptr<BiddingValue>& BiddingValue::BlindNil() {
  // Plain new, because make_shared cannot reach the private constructor.
  static const std::shared_ptr<BiddingValue> blindNil(new BiddingValue(BlindTag{}));
  return blindNil;
}

std::int32_t BiddingValue::GetHashCode() const noexcept {
  // (Value * 397) ^ hash(bool), in wrapping 32-bit arithmetic; a bool hashes to 1 or 0.
  const auto product = static_cast<std::uint32_t>(Value) * 397U;
  // A value of 2 hashes to 794; the blind nil gives 1 and an ordinary zero bid 0.
  return static_cast<std::int32_t>(product ^ (IsBlindNil ? 1U : 0U));
}

std::string BiddingValue::ToString() const { return IsBlindNil ? "nil" : std::to_string(Value); }

std::shared_ptr<BiddingValue> BiddingValue::Parse(std::string_view text) {
  if (text == "nil") return BlindNil();
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12a" and empty text are refused here, while "-1" passes and
  // fails in the constructor with std::out_of_range.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("Input string was not in a correct format: " + std::string(text));
  }
  return std::make_shared<BiddingValue>(value);
}

}  // namespace Core::Spades
