/*
 * Keeps one shared list of bids, from which random bids are drawn.
 */
#include "rules/spades/BidUtils.h"

namespace Core::Spades::Utils {

const std::vector<std::shared_ptr<BiddingValue>>& BidUtils::GetBids() {
  static const std::vector<std::shared_ptr<BiddingValue>> bids = [] {
    std::vector<std::shared_ptr<BiddingValue>> made;
    for (int value = 0; value <= 13; ++value) made.push_back(std::make_shared<BiddingValue>(value));
    return made;
  }();
  return bids;
}

std::shared_ptr<BiddingValue> BidUtils::GetRandomBid(::Core::Cards::IRandom& random, std::optional<int> maxBid) {
  // Index and bid value coincide, so a maxBid of 4 yields a bid from 0 to 3; maxBid must not
  // exceed the list's 14 entries.
  return GetBids()[static_cast<std::size_t>(random.Next(maxBid.value_or(13)))];
}

}  // namespace Core::Spades::Utils
