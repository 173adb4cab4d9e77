#pragma once

#include <cstdint>
#include <memory>

#include "rules/spades/BiddingValue.h"
#include "rules/spades/GamerRoundResult.h"

namespace Core::Spades::Score {

class GameRoundResultCalculator {
 public:
  static constexpr std::int32_t ScorePerNil = 100;
  static constexpr std::int32_t ScorePerBlindNil = 200;

  GameRoundResultCalculator() = delete;

  // A gamer's round: the nil bonuses won or lost and the bags over the bid.
  [[nodiscard]] static std::shared_ptr<GamerRoundResult> Calculate(const std::shared_ptr<BiddingValue>& handBind,
                                                                   std::int32_t handMade);
};

}  // namespace Core::Spades::Score
