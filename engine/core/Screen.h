#pragma once

#include <string_view>

namespace Engine::Core {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

// "Portrait", "LandscapeLeft", ...: the names analytics reports.
[[nodiscard]] std::string_view ToString(ScreenOrientation orientation) noexcept;

// The screen in pixels (origin bottom left, y up) and its orientation. The host sets the size;
// the game sets the orientation, which a desktop host may answer by swapping width and height.
class Screen {
public:
    [[nodiscard]] int width() const noexcept { return width_; }
    [[nodiscard]] int height() const noexcept { return height_; }
    [[nodiscard]] float dpi() const noexcept { return dpi_; }
    [[nodiscard]] ScreenOrientation orientation() const noexcept { return orientation_; }
    void orientation(ScreenOrientation value) noexcept { orientation_ = value; }

    // Host side. Sizes below 1 pixel are taken as 1 so that aspect ratios stay finite.
    void SetSize(int width, int height) noexcept;
    void SetDpi(float dpi) noexcept { dpi_ = dpi; }

private:
    int width_ = 1080;
    int height_ = 1920;
    float dpi_ = 96.0f;
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace Engine::Core
