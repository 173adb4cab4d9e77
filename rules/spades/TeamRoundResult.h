/*
 * Extends a gamer's round record with points, so a pair's round reuses its bid, bonus and bag
 * fields.
 */
#pragma once

#include <cstdint>

#include "rules/spades/GamerRoundResult.h"

namespace Core::Spades::Score {

class TeamRoundResult : public GamerRoundResult {
 public:
  std::int32_t HandPoints = 0;
};

}  // namespace Core::Spades::Score
