/*
 * Names the two outcomes of a game, with fixed numeric values.
 */
#pragma once

#include <cstdint>

namespace Core::Spades::Score {

enum class ETotalGameResultType : std::int32_t { PlayerWins = 0, PlayerLooses = 1 };

}  // namespace Core::Spades::Score
