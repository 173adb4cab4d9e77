#pragma once

#include <cstdint>

// Field types of components left from the trick-taking game the code descends from. Nothing in
// the solitaire sets those components; the result classes are completed with the game rules.

enum class ObjectType : std::int32_t {
  None = 0,
  Card = 1,
  Player = 2,
};

enum class ETablePositionType : std::int32_t {
  North = 0,
  East = 1,
  South = 2,
  West = 3,
};

enum class ETeamType : std::int32_t {
  Blue = 1,
  Red = 2,
};

namespace Core::Spades::Score {
class GameResult;
class RoundResult;
}  // namespace Core::Spades::Score
