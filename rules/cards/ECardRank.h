#pragma once

#include <cstdint>

namespace Core::Cards {

// The ace has the highest value; the move rules count it below the two on their own.
enum class ECardRank : std::int32_t {
  Two = 2,
  Three = 3,
  Four = 4,
  Five = 5,
  Six = 6,
  Seven = 7,
  Eight = 8,
  Nine = 9,
  Ten = 10,
  J = 11,
  Q = 12,
  K = 13,
  A = 14,
};

}  // namespace Core::Cards
