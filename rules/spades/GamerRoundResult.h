#pragma once

#include <cstdint>
#include <memory>

#include "rules/spades/BiddingValue.h"

namespace Core::Spades::Score {

// One gamer's round of the trick game.
class GamerRoundResult {
 public:
  virtual ~GamerRoundResult() = default;

  std::shared_ptr<BiddingValue> HandBid;
  std::int32_t HandMade = 0;
  std::int32_t HandBonuses = 0;
  std::int32_t HandBags = 0;

  // A nil or blind-nil bid that took a trick.
  [[nodiscard]] bool FailWhenNil() const noexcept { return HandBid && HandBid->IsNilOrBlindNil() && HandMade > 0; }
};

}  // namespace Core::Spades::Score
