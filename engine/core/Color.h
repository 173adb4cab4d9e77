#pragma once

namespace Engine::Core {

// Linear RGBA, each channel 0..1; white and opaque by default.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    [[nodiscard]] bool operator==(const Color&) const noexcept = default;
};

}  // namespace Engine::Core
