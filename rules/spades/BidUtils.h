#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "rules/cards/IRandom.h"
#include "rules/spades/BiddingValue.h"

namespace Core::Spades::Utils {

class BidUtils {
 public:
  BidUtils() = delete;

  // The 14 bids 0 to 13, made once; the list itself.
  [[nodiscard]] static const std::vector<std::shared_ptr<BiddingValue>>& GetBids();
  // A bid drawn uniformly from index 0 up to but not including maxBid (13 without one).
  [[nodiscard]] static std::shared_ptr<BiddingValue> GetRandomBid(::Core::Cards::IRandom& random,
                                                                  std::optional<int> maxBid = std::nullopt);
};

}  // namespace Core::Spades::Utils
