#pragma once

#include <cstdint>

namespace Core::Cards {

// Stored as signed 32-bit numbers: saved tables and undo snapshots write the number.
enum class ECardSuit : std::int32_t {
  Clubs = 0,
  Diamonds = 1,
  Hearts = 2,
  Spades = 3,
};

}  // namespace Core::Cards
