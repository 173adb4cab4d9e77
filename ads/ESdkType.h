#pragma once

#include <cstdint>

namespace Ads {

// The ad networks a manager can stand for; 0 is no network.
enum class ESdkType : std::int32_t { Emulator = 1, AdMob = 2, Appodeal = 3, Mopub = 4, Yodo1 = 5 };

[[nodiscard]] constexpr const char* ToString(ESdkType type) noexcept {
    switch (type) {
        case ESdkType::Emulator: return "Emulator";
        case ESdkType::AdMob: return "AdMob";
        case ESdkType::Appodeal: return "Appodeal";
        case ESdkType::Mopub: return "Mopub";
        case ESdkType::Yodo1: return "Yodo1";
    }
    return "Unknown";
}

}  // namespace Ads
