#include "ui/windows/hud/HudTemplates.h"

#include <array>
#include <string>

#include "ui/windows/hud/InGamePopUpMenuView.h"
#include "ui/windows/hud/TouchpadView.h"
#include "ui/windows/parts/TemplateParts.h"

namespace Ui::Windows {
namespace {

using namespace Parts;
using Engine::Core::SceneObject;
using Engine::Core::Vector2;

// A bar button at slot i of n across the bar, square of side `side`.
Engine::Ui::Button& BarButton(SceneObject& bar, const char* name, const char* label, int i, int n, float side, int fontSize) {
  const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
  SceneObject& object = Child(bar, name, {x, 0.5f}, {x, 0.5f}, {0.5f, 0.5f}, {side, side * 0.8f}, {0.0f, 0.0f});
  return LabelledButton(object, label, fontSize);
}

// The remaining uses, as a badge on the button's upper right corner.
Engine::Ui::Text& CountBadge(Engine::Ui::Button& button, const char* name, float side) {
  SceneObject& badge = Child(button.sceneObject(), name, {1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {side, side}, {-8.0f, -8.0f});
  Panel(badge, Colors::Accent).raycastTarget(false);
  return Label(badge, "0", static_cast<int>(side * 0.6f), Colors::Label, true);
}

void BuildMenu(SceneObject& root, bool landscape) {
  Stretch(root);
  auto& view = root.AddComponent<InGamePopUpMenuView>();
  const float side = landscape ? 170.0f : 140.0f;
  const int fontSize = landscape ? 30 : 24;

  // Lowered, the whole bar lies under the bottom edge; raised by its own height it shows.
  SceneObject& bar = Child(root, "ButtonsRoot", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f},
                           {0.0f, HudTemplates::BarHeight}, {0.0f, -HudTemplates::BarHeight});
  Panel(bar, Colors::Bar);
  view.ButtonsRoot = bar.GetComponent<Engine::Ui::RectTransform>();

  // The tab above the bar: the arrow turns to show which way the bar will go. Touches pass
  // through it to the table, whose bare touch is what raises the bar.
  SceneObject& tab = Child(bar, "Tab", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {160.0f, 56.0f}, {0.0f, 0.0f});
  Panel(tab, Colors::Bar).raycastTarget(false);
  SceneObject& arrow = Child(tab, "tapToUpToggle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {48.0f, 48.0f}, {0.0f, 0.0f});
  view.tapToUpToggle = &Panel(arrow, Colors::Clear);
  view.tapToUpToggle->raycastTarget(false);
  Label(arrow, ">", 44, Colors::Accent, true);
  arrow.transform().localEulerAngles({0.0f, 0.0f, 90.0f});

  constexpr int n = 7;
  view.AlmanacButton = &BarButton(bar, "AlmanacButton", "Themes", 0, n, side, fontSize);
  view.SettingsButton = &BarButton(bar, "SettingsButton", "Settings", 1, n, side, fontSize);
  view.NewGameButton = &BarButton(bar, "NewGameButton", "New", 2, n, side, fontSize);
  view.HelpButton = &BarButton(bar, "HelpButton", "Hint", 3, n, side, fontSize);
  view.UndoButton = &BarButton(bar, "UndoButton", "Undo", 4, n, side, fontSize);
  view.Stick = &BarButton(bar, "Stick", "Wand", 5, n, side, fontSize);
  view.StickCount = &CountBadge(*view.Stick, "StickCount", side * 0.32f);
  view.Shuffle = &BarButton(bar, "Shuffle", "Shuffle", 6, n, side, fontSize);
  view.ShuffleCount = &CountBadge(*view.Shuffle, "ShuffleCount", side * 0.32f);

  // Offered above the bar's tab row, on the right, whether the bar is up or down.
  SceneObject& autoCollect = Child(root, "AutoCollect", {1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f},
                                   {side * 1.6f, side * 0.6f}, {-24.0f, 80.0f});
  view.AutoCollect = &LabelledButton(autoCollect, "Collect all", fontSize, Colors::Accent);
}

}  // namespace

void HudTemplates::Register(Engine::Core::ObjectTemplates& templates) {
  templates.Register(Touchpad, [](SceneObject& root) {
    Stretch(root);
    // Clear, yet it takes every touch the menu above it does not.
    Panel(root, Colors::Clear);
    root.AddComponent<TouchpadView>();
  });
  templates.Register(MenuLandscape, [](SceneObject& root) { BuildMenu(root, true); });
  templates.Register(MenuPortrait, [](SceneObject& root) { BuildMenu(root, false); });
}

}  // namespace Ui::Windows
