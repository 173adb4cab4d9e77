/*
 * Lists the kinds of ad, which a manager names through GetAdType and FireSignal copies into the
 * signal.
 */
#pragma once

#include <cstdint>

namespace Ads {

enum class EAdType : std::int32_t { Banner = 0, Interstitial = 1, Video = 2 };

[[nodiscard]] constexpr const char* ToString(EAdType type) noexcept {
    switch (type) {
        case EAdType::Banner: return "Banner";
        case EAdType::Interstitial: return "Interstitial";
        case EAdType::Video: return "Video";
    }
    // Reached for a value outside the enumeration, such as 3.
    return "Unknown";
}

}  // namespace Ads
