#pragma once

#include <cstdint>

namespace Shell {

// The totals of won games and defeats.
struct WinLoose {
    std::int32_t wins = 0;
    std::int32_t looses = 0;
};

}  // namespace Shell
