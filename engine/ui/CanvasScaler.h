#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::Ui {

// How a canvas turns screen pixels into its own units: layouts are made for a reference
// resolution, and the canvas is scaled so that its width (match 0) or height (match 1), or a
// logarithmic blend of the two, fills the screen. The game's reference is landscape and
// matches width, so a portrait screen shows the same layout smaller; portrait windows scale
// themselves up by their own factors.
class CanvasScaler final : public Core::Copyable<CanvasScaler, Core::Component> {
public:
    [[nodiscard]] Core::Vector2 referenceResolution() const noexcept { return referenceResolution_; }
    void referenceResolution(const Core::Vector2& value) noexcept { referenceResolution_ = value; }
    [[nodiscard]] float matchWidthOrHeight() const noexcept { return match_; }
    void matchWidthOrHeight(float value) noexcept { match_ = value; }

    // Canvas units per screen pixel's reciprocal: screen pixels per canvas unit.
    [[nodiscard]] float ScaleFactorFor(int screenWidth, int screenHeight) const noexcept;

private:
    Core::Vector2 referenceResolution_{1920.0f, 1080.0f};
    float match_ = 0.0f;
};

}  // namespace Engine::Ui
