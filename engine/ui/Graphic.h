#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/ITweenTarget.h"
#include "engine/ui/Fwd.h"

#include <memory>

namespace Engine::Ui {

// Something drawn on a canvas in its object's rectangle: a colour, a tint set by the widget
// that owns it (a button's pressed or disabled look, kept apart so that the authored colour
// survives), and whether touches can hit it. A graphic is hit while its object is active and
// it is enabled and a raycast target, whatever its alpha: a transparent graphic still takes
// the touch.
class Graphic : public Core::Behaviour {
public:
    [[nodiscard]] const Core::Color& color() const noexcept { return color_; }
    void color(const Core::Color& value) noexcept { color_ = value; }
    [[nodiscard]] const Core::Color& tint() const noexcept { return tint_; }
    void tint(const Core::Color& value) noexcept { tint_ = value; }
    [[nodiscard]] bool raycastTarget() const noexcept { return raycastTarget_; }
    void raycastTarget(bool value) noexcept { raycastTarget_ = value; }

    // The object's RectTransform, added when it has none.
    [[nodiscard]] RectTransform& rectTransform() const;

    // The colour as a tween target (colour and alpha tweens); it dies with the graphic.
    [[nodiscard]] std::shared_ptr<Tween::IColorTarget> ColorTarget();

protected:
    Graphic() = default;
    Graphic(const Graphic& other);  // the copy gets its own tween target

private:
    Core::Color color_;
    Core::Color tint_;
    bool raycastTarget_ = true;
    std::shared_ptr<Tween::IColorTarget> target_;
};

}  // namespace Engine::Ui
