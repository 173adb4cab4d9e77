#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/windows/parts/TemplateParts.h"

// Building blocks of the dialogs' templates. The faces are drawn by the interface itself (flat
// coloured panels, labels in the game's font), so no picture file is needed. Positions are in
// canvas units from the centre of the parent.
namespace Ui::Windows::Dialogs::Parts {

// The windows' one palette, with the dialogs' own panel (a touch see-through) and slider track.
namespace Colors {
using ::Ui::Windows::Parts::Colors::Button;
using ::Ui::Windows::Parts::Colors::Light;
using ::Ui::Windows::Parts::Colors::Shade;
inline constexpr Engine::Core::Color Frame = ::Ui::Windows::Parts::Colors::Accent;
inline constexpr Engine::Core::Color Confirm = ::Ui::Windows::Parts::Colors::Accent;
inline constexpr Engine::Core::Color Dark = ::Ui::Windows::Parts::Colors::Label;
inline constexpr Engine::Core::Color Panel{0.10f, 0.27f, 0.17f, 0.97f};
inline constexpr Engine::Core::Color Track{0.05f, 0.14f, 0.09f, 1.0f};
}  // namespace Colors

// The root of a dialog: fills the canvas, fades as one group and dims the table behind it with a
// shade that takes the touches meant for the table.
Engine::Ui::CanvasGroup& DialogRoot(Engine::Core::SceneObject& root, const Engine::Core::Color& shade = Colors::Shade);
// A child of parent centred at `at` with the given size.
Engine::Core::SceneObject& Child(Engine::Core::SceneObject& parent, const std::string& name, Engine::Core::Vector2 at,
                                 Engine::Core::Vector2 size);
// The framed panel of a dialog, centred in the root.
Engine::Ui::RectTransform& Body(Engine::Core::SceneObject& root, Engine::Core::Vector2 size);
// A label centred at `at` that touches pass through.
Engine::Ui::Text& Label(Engine::Core::SceneObject& parent, const std::string& name, const std::string& text,
                        Engine::Core::Vector2 at, Engine::Core::Vector2 size, int fontSize,
                        const Engine::Core::Color& color = Colors::Light, bool bold = false);
// A button with a coloured face and a centred label.
Engine::Ui::Button& LabelledButton(Engine::Core::SceneObject& parent, const std::string& name, const std::string& label,
                                   Engine::Core::Vector2 at, Engine::Core::Vector2 size,
                                   const Engine::Core::Color& face = Colors::Button);
// A horizontal slider from 0 to 1 with its track, fill and handle.
Engine::Ui::Slider& VolumeSlider(Engine::Core::SceneObject& parent, const std::string& name, Engine::Core::Vector2 at,
                                 Engine::Core::Vector2 size);
// A check box whose mark shows while it is on.
Engine::Ui::Toggle& CheckToggle(Engine::Core::SceneObject& parent, const std::string& name, Engine::Core::Vector2 at,
                                float side);

}  // namespace Ui::Windows::Dialogs::Parts
