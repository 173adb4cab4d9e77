#pragma once

#include <cstdint>

namespace Utils {

// The counts the game keeps (moves, wins, defeats, remaining aids) run from 0 to Max. Max is far
// above any real play and far enough below the 32-bit limit that adding to a count can never
// overflow; a count at Max stays there.
struct Count {
    static constexpr std::int32_t Max = 999'999'999;

    // count + amount, held within 0 to Max.
    [[nodiscard]] static constexpr std::int32_t Add(std::int32_t count, std::int32_t amount) noexcept {
        const std::int64_t sum = static_cast<std::int64_t>(count) + amount;
        return static_cast<std::int32_t>(sum < 0 ? 0 : sum > Max ? Max : sum);
    }
};

}  // namespace Utils
