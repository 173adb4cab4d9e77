#pragma once

#include <cstdint>

// The stage of a game. The rules set it by replacing the unique GameStage component; the settings
// and rate-app windows write Pause and Trick into it in place, which no listener hears.
enum class EGameStage : std::int32_t {
  StartGame = 0,
  DealCards = 1,
  Tutorial = 2,
  Trick = 3,  // playing
  Score = 4,  // won
  Pause = 5,
  AutoCollecting = 6,
  Shuffling = 7,
};
