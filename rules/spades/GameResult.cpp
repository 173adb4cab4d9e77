/*
 * Copies a game result deeply: each team total is cloned, so adding rounds to the copy leaves the
 * original alone.
 */
#include "rules/spades/GameResult.h"

namespace Core::Spades::Score {

std::shared_ptr<GameResult> GameResult::Clone() const {
  auto clone = std::make_shared<GameResult>();
  // A missing total stays null in the clone.
  if (FriendlyTeamGameTotalScore) clone->FriendlyTeamGameTotalScore = FriendlyTeamGameTotalScore->Clone();
  if (OppositeTeamGameTotalScore) clone->OppositeTeamGameTotalScore = OppositeTeamGameTotalScore->Clone();
  clone->TotalGameResult = TotalGameResult;
  return clone;
}

}  // namespace Core::Spades::Score
