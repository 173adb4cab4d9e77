/*
 * Draws numbers for the deck functions from an engine seeded at construction.
 */
#include "rules/cards/SystemRandom.h"

#include <chrono>
#include <stdexcept>

namespace Core::Cards {

namespace {

std::uint32_t FreshSeed() {
  std::random_device device;
  const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The high half of the clock is folded in too, so all 64 bits affect the seed.
  return device() ^ static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32U);
}

}  // namespace

SystemRandom::SystemRandom() : _engine(FreshSeed()) {}

SystemRandom::SystemRandom(std::uint32_t seed) : _engine(seed) {}

int SystemRandom::Next(int n) {
  if (n < 0) {
    throw std::out_of_range("[SystemRandom] Next needs a bound of 0 or more, got " + std::to_string(n));
  }
  // A bound of 0 would give the distribution an upper limit of -1, below its lower one.
  if (n <= 1) {
    return 0;
  }
  return std::uniform_int_distribution<int>(0, n - 1)(_engine);
}

}  // namespace Core::Cards
