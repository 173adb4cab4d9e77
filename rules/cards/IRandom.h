#pragma once

namespace Core::Cards {

// The random source of the deck functions. Tests pass a fixed one to pin a deal; the game passes a
// freshly seeded SystemRandom for every new deck.
class IRandom {
 public:
  virtual ~IRandom() = default;

  // A uniformly distributed integer in [0, n).
  [[nodiscard]] virtual int Next(int n) = 0;
};

}  // namespace Core::Cards
