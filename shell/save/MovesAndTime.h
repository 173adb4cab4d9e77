#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "shell/types/Timer.h"

namespace Shell {

// The current game's moves and time with the best records. Held by std::shared_ptr: the win path
// changes the cached record in place and saves that same object, and the score window reads it.
// The timers are shared objects too (the score entity holds the same Timer). A null Timer means
// no game time yet; BestTimer at Timer::Max and BestMoves empty or 2147483647 mean no record.
struct MovesAndTime {
    std::shared_ptr<Utils::Timer> Timer;
    std::shared_ptr<Utils::Timer> BestTimer;
    std::int32_t Moves = 0;
    std::optional<std::int32_t> BestMoves;
};

}  // namespace Shell
