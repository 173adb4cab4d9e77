/*
 * Combines two partners' round records into one team record, whose points include bonuses and
 * bags. Both records must carry a bid, since the bids are dereferenced unchecked.
 */
#include "rules/spades/TeamRoundResultCalculator.h"

#include <algorithm>

namespace Core::Spades::Score {

std::int32_t TeamRoundResultCalculator::CalculateTeamHandMade(const GamerRoundResult& first,
                                                              const GamerRoundResult& second) const {
  return (first.FailWhenNil() ? 0 : first.HandMade) + (second.FailWhenNil() ? 0 : second.HandMade);
}

std::shared_ptr<TeamRoundResult> TeamRoundResultCalculator::CalculateTeamScore(const GamerRoundResult& first,
                                                                               const GamerRoundResult& second) const {
  auto result = std::make_shared<TeamRoundResult>();
  result->HandBid = std::make_shared<BiddingValue>(*first.HandBid + *second.HandBid);
  result->HandBonuses = first.HandBonuses + second.HandBonuses;
  result->HandMade = CalculateTeamHandMade(first, second);
  const std::int32_t bid = result->HandBid->Value;
  result->HandPoints = result->HandMade >= bid ? ScoreBidMultiplier * bid : -ScoreBidMultiplier * bid;
  // With a nil in the pair, bags come from each gamer: the team's tricks leave out those of a
  // failed nil, so the difference below would lose its bags.
  if (first.HandBid->IsNilOrBlindNil() || second.HandBid->IsNilOrBlindNil()) {
    result->HandBags = first.HandBags + second.HandBags;
  } else {
    result->HandBags = std::max(result->HandMade - bid, 0);
  }
  // A team bid of 7 with 9 made and no nil gives 70 + 0 + 2 = 72.
  result->HandPoints = result->HandPoints + result->HandBonuses + result->HandBags;
  return result;
}

}  // namespace Core::Spades::Score
