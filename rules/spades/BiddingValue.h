#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Core::Spades {

// A bid of the trick-taking game the code descends from; nothing in the solitaire makes one.
class BiddingValue {
 public:
  std::int32_t Value = 0;
  bool IsBlindNil = false;

  // Throws std::out_of_range naming "value" for a negative value.
  explicit BiddingValue(std::int32_t value);

  // The one blind-nil bid, made on first use.
  [[nodiscard]] static const std::shared_ptr<BiddingValue>& BlindNil();

  [[nodiscard]] bool IsNil() const noexcept { return Value == 0 && !IsBlindNil; }
  [[nodiscard]] bool IsNilOrBlindNil() const noexcept { return Value == 0 || IsBlindNil; }
  [[nodiscard]] bool Equals(const BiddingValue& other) const noexcept {
    return Value == other.Value && IsBlindNil == other.IsBlindNil;
  }
  [[nodiscard]] std::int32_t GetHashCode() const noexcept;
  // "nil" for a blind nil, else the value in decimal.
  [[nodiscard]] std::string ToString() const;
  // "nil" gives BlindNil; any other text is read as an integer bid (std::invalid_argument when it
  // is none).
  [[nodiscard]] static std::shared_ptr<BiddingValue> Parse(std::string_view text);

  friend bool operator==(const BiddingValue& l, const BiddingValue& r) noexcept { return l.Equals(r); }
  // A new, not blind, bid of the summed values.
  friend BiddingValue operator+(const BiddingValue& l, const BiddingValue& r) { return BiddingValue(l.Value + r.Value); }

 private:
  struct BlindTag {};
  explicit BiddingValue(BlindTag) noexcept : IsBlindNil(true) {}
};

}  // namespace Core::Spades
