#pragma once

#include <cstdint>
#include <memory>

#include "rules/spades/GamerRoundResult.h"
#include "rules/spades/TeamRoundResult.h"

namespace Core::Spades::Score {

class TeamRoundResultCalculator {
 public:
  static constexpr std::int32_t ScoreBidMultiplier = 10;
  static constexpr std::int32_t ScorePerBag = 1;

  // The tricks of the pair, a gamer whose nil failed counting none.
  [[nodiscard]] std::int32_t CalculateTeamHandMade(const GamerRoundResult& first, const GamerRoundResult& second) const;
  // The pair's round: the summed bid and bonuses, the points for the bid made or missed, the bags.
  [[nodiscard]] std::shared_ptr<TeamRoundResult> CalculateTeamScore(const GamerRoundResult& first,
                                                                    const GamerRoundResult& second) const;
};

}  // namespace Core::Spades::Score
