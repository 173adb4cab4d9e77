/*
 * Turns orientations into names and stores the screen size, keeping both sides at least 1.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace Engine::Core {

std::string_view ToString(ScreenOrientation orientation) noexcept {
    switch (orientation) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

void Screen::SetSize(int width, int height) noexcept {
    // SetSize(0, 720) gives 1 by 720.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace Engine::Core
