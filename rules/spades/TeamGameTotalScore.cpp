/*
 * Folds a round's result into totals kept between calls; bags carried from earlier rounds count
 * towards the threshold, so add each round once.
 */
#include "rules/spades/TeamGameTotalScore.h"

namespace Core::Spades::Score {

void TeamGameTotalScore::AddTeamRoundResult(const TeamRoundResult& result) {
  GamePoints += result.HandPoints;
  GameBags += result.HandBags;
  if (GameBags > TenBagsThreshold) {
    TenBagsTotalPenalty = TenBagsPenalty * (GameBags / TenBagsThreshold);
    GameBags -= TenBagsThreshold;
  }
  GamePoints += TenBagsTotalPenalty;
}

}  // namespace Core::Spades::Score
