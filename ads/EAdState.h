#pragma once

#include <cstdint>

namespace Ads {

// Every change in an ad's life that a network-side manager reports; the values are sent as they are.
enum class EAdState : std::int32_t {
    None = 0,
    Preload = 1,
    Fail = 2,
    FailToPlay = 3,
    Loaded = 4,
    Open = 5,
    Close = 6,
    Complete = 7,
    Clicked = 8,
    Forbidden = 9,
    Expire = 10,
};

// The member's name; "Unknown" for a value outside the enumeration.
[[nodiscard]] constexpr const char* ToString(EAdState state) noexcept {
    switch (state) {
        case EAdState::None: return "None";
        case EAdState::Preload: return "Preload";
        case EAdState::Fail: return "Fail";
        case EAdState::FailToPlay: return "FailToPlay";
        case EAdState::Loaded: return "Loaded";
        case EAdState::Open: return "Open";
        case EAdState::Close: return "Close";
        case EAdState::Complete: return "Complete";
        case EAdState::Clicked: return "Clicked";
        case EAdState::Forbidden: return "Forbidden";
        case EAdState::Expire: return "Expire";
    }
    return "Unknown";
}

}  // namespace Ads
