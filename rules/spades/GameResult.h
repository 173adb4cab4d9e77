#pragma once

#include <memory>
#include <optional>

#include "rules/spades/ETotalGameResultType.h"
#include "rules/spades/TeamGameTotalScore.h"

namespace Core::Spades::Score {

// The value of the unique Game component GameResult, which nothing in the solitaire sets.
class GameResult {
 public:
  std::shared_ptr<TeamGameTotalScore> FriendlyTeamGameTotalScore;
  std::shared_ptr<TeamGameTotalScore> OppositeTeamGameTotalScore;
  std::optional<ETotalGameResultType> TotalGameResult;

  // Clones both team totals and copies the result.
  [[nodiscard]] std::shared_ptr<GameResult> Clone() const;
};

}  // namespace Core::Spades::Score
