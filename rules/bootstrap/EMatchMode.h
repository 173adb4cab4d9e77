/*
 * Numbers the match modes; MatchModeService stores these numbers, so renumbering changes what a
 * saved preference means.
 */
#pragma once

#include <cstdint>

namespace Ecs {

enum class EMatchMode : std::int32_t { TestScoreScreen = 0, Regular = 1, Tutorial = 2 };

}  // namespace Ecs
