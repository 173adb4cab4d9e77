/*
 * Turns one gamer's bid and tricks into a round record; the bid is dereferenced unchecked, so it
 * must not be null.
 */
#include "rules/spades/GameRoundResultCalculator.h"

namespace Core::Spades::Score {

std::shared_ptr<GamerRoundResult> GameRoundResultCalculator::Calculate(const std::shared_ptr<BiddingValue>& handBind,
                                                                       std::int32_t handMade) {
  auto result = std::make_shared<GamerRoundResult>();
  result->HandBid = handBind;
  result->HandMade = handMade;
  // Blind nil is tested first, so it never also earns the plain nil bonus.
  if (handBind->IsBlindNil) {
    result->HandBonuses = handMade == 0 ? ScorePerBlindNil : -ScorePerBlindNil;
  } else if (handBind->Value == 0) {
    result->HandBonuses = handMade == 0 ? ScorePerNil : -ScorePerNil;
  }
  // Bid 3 with 5 made gives 2 bags; a nil that took 2 also gives 2.
  if (handBind->Value < handMade) result->HandBags = handMade - handBind->Value;
  return result;
}

}  // namespace Core::Spades::Score
