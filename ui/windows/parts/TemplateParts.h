#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Building blocks of the windows' templates. The faces are drawn by the interface itself: flat
// coloured panels with labels in the game's font, and the few pictures painted at build time (the
// menu's icons, the logo) shown by name.
namespace Ui::Windows::Parts {

namespace Colors {
inline constexpr Engine::Core::Color Bar{0.05f, 0.20f, 0.12f, 0.92f};
inline constexpr Engine::Core::Color Button{0.93f, 0.89f, 0.78f, 1.0f};
inline constexpr Engine::Core::Color Accent{0.98f, 0.76f, 0.22f, 1.0f};
inline constexpr Engine::Core::Color Panel{0.10f, 0.27f, 0.17f, 1.0f};
inline constexpr Engine::Core::Color Label{0.12f, 0.12f, 0.12f, 1.0f};
inline constexpr Engine::Core::Color Light{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Engine::Core::Color Shade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Engine::Core::Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Colors

// The rectangle of an object, filling its parent.
Engine::Ui::RectTransform& Stretch(Engine::Core::SceneObject& object);
// A child of parent placed by anchors (one point when min equals max), pivot, size and position.
Engine::Core::SceneObject& Child(Engine::Core::SceneObject& parent, const std::string& name, Engine::Core::Vector2 anchorMin,
                                 Engine::Core::Vector2 anchorMax, Engine::Core::Vector2 pivot, Engine::Core::Vector2 size,
                                 Engine::Core::Vector2 position);
// A coloured panel that takes touches.
Engine::Ui::Image& Panel(Engine::Core::SceneObject& object, const Engine::Core::Color& color);
// A label filling its parent, which touches pass through to the parent.
Engine::Ui::Text& Label(Engine::Core::SceneObject& parent, const std::string& text, int fontSize,
                        const Engine::Core::Color& color = Colors::Label, bool bold = false);
// Lines of text split at '\n', one label each, stacked down the parent from its middle.
void Lines(Engine::Core::SceneObject& parent, const std::string& text, int fontSize,
           const Engine::Core::Color& color = Colors::Light);
// A picture painted at build time, by its name and size in pixels, shown over the object's
// rectangle untinted; touches pass through it.
Engine::Ui::Image& Picture(Engine::Core::SceneObject& object, const char* name, int width, int height);
// A button with a coloured face, a square icon in its upper part and its label under it.
Engine::Ui::Button& IconButton(Engine::Core::SceneObject& object, const std::string& label, int fontSize, const char* icon,
                               int iconPixels, float iconSide);
// A button with a coloured face and a centred label on object.
Engine::Ui::Button& LabelledButton(Engine::Core::SceneObject& object, const std::string& label, int fontSize,
                                   const Engine::Core::Color& face = Colors::Button);

}  // namespace Ui::Windows::Parts
