#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/ToggleTransition.h"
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
// How much larger a dialog is drawn on a portrait screen. The canvas keeps the landscape layout's
// width there, so a panel at its landscape size, even under its window's own portrait scale, would
// take only about half the screen's width, with small text.
inline constexpr float PortraitSize = 1.6f;
// Draws the object and all under it PortraitSize times larger when the screen is taller than it
// is wide. A template gives it the one of its root and body that its window leaves to the
// template (the window scales the other for its orientation), so the two scales multiply.
void PortraitSized(Engine::Core::SceneObject& object);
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
// The dialogs' one on/off switch: a track that is the accent colour while on, a dark overlay
// that shrinks away as it turns on, and a white knob that slides from the left (off) to the right
// (on), animated by its transition. `takesTouches` false leaves the touches to a button laid over
// it.
struct OnOffSwitch {
  Engine::Ui::Toggle* toggle = nullptr;
  Framework::ToggleTransition* transition = nullptr;
};
OnOffSwitch Switch(Engine::Core::SceneObject& parent, const std::string& name, Engine::Core::Vector2 at, bool takesTouches);

// Keeps a switch's picture on its toggle's state: a click on the toggle slides the knob across,
// and a state set from code shows at once.
class SwitchFollower final : public Engine::Core::Behaviour {
 public:
  Engine::Core::Handle<Engine::Ui::Toggle> toggle;
  Engine::Core::Handle<Framework::ToggleTransition> transition;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return nullptr; }

 private:
  Engine::Rx::DisposablePtr _clicks;
};

}  // namespace Ui::Windows::Dialogs::Parts
