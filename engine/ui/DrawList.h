#pragma once

#include "engine/core/Color.h"
#include "engine/core/Fwd.h"
#include "engine/core/Math.h"
#include "engine/core/Texture.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Ui {

// One thing to draw on the screen, in screen pixels: what the display backend paints, bottom
// first. The colour already carries the widget's tint and the alpha of its canvas groups.
struct DrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    // Lower left, upper left, upper right, lower right.
    std::array<Core::Vector2, 4> corners{};
    Core::Color color;
    std::shared_ptr<const Core::Sprite> sprite;  // images; null for a plain rectangle
    std::string text;                             // texts
    float fontSize = 0;                           // in screen pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    // The object drawn, for tests and the automation kit.
    const Core::SceneObject* object = nullptr;
};

// Everything the active canvases show, in drawing order: canvases by sorting order, each in
// hierarchy order. Fully transparent graphics are left out.
[[nodiscard]] std::vector<DrawItem> BuildDrawList(const Core::World& world);

}  // namespace Engine::Ui
