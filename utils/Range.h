#pragma once

#include "utils/IRandomProvider.h"

namespace Utils {

// A float interval with a draw through the given source.
struct Range {
    float min = 0.0f;
    float max = 0.0f;

    [[nodiscard]] float Random(IRandomProvider& randomProvider) const { return randomProvider.Range(min, max); }
};

}  // namespace Utils
