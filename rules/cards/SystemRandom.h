#pragma once

#include <cstdint>
#include <random>

#include "rules/cards/IRandom.h"

namespace Core::Cards {

// IRandom over a Mersenne twister. Made without a seed it draws one from the device and the clock,
// so two decks made one after the other differ.
class SystemRandom final : public IRandom {
 public:
  SystemRandom();
  explicit SystemRandom(std::uint32_t seed);

  // 0 for n of 0; std::out_of_range for a negative n.
  [[nodiscard]] int Next(int n) override;

 private:
  std::mt19937 _engine;
};

}  // namespace Core::Cards
