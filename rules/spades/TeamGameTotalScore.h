#pragma once

#include <cstdint>
#include <memory>

#include "rules/spades/TeamRoundResult.h"

namespace Core::Spades::Score {

// A team's running totals over a game of the trick game.
class TeamGameTotalScore {
 public:
  static constexpr std::int32_t TenBagsThreshold = 10;
  static constexpr std::int32_t TenBagsPenalty = -100;

  std::int32_t TenBagsTotalPenalty = 0;
  std::int32_t GameBags = 0;
  std::int32_t GamePoints = 0;

  // Adds the round's points and bags; past ten bags the penalty is recorded and ten bags are
  // taken off; the recorded penalty is then added to the points.
  void AddTeamRoundResult(const TeamRoundResult& result);
  [[nodiscard]] std::shared_ptr<TeamGameTotalScore> Clone() const { return std::make_shared<TeamGameTotalScore>(*this); }
};

}  // namespace Core::Spades::Score
