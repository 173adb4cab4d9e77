/*
 * Plain tally of one gamer's tricks, bonuses and bags, starting at zero.
 */
#pragma once

#include <cstdint>

namespace Core::Spades::Score {

class GamerScore {
 public:
  std::int32_t HandMade = 0;
  std::int32_t HandBonuses = 0;
  std::int32_t HandBags = 0;
};

}  // namespace Core::Spades::Score
