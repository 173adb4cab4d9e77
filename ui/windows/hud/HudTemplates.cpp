#include "ui/windows/hud/HudTemplates.h"

#include <array>
#include <string>

#include "presentation/templates/InterfacePictures.h"
#include "ui/windows/hud/InGamePopUpMenuView.h"
#include "ui/windows/hud/TouchpadView.h"
#include "ui/windows/parts/TemplateParts.h"

namespace Ui::Windows {
namespace {

using namespace Parts;
using Engine::Core::SceneObject;
using Engine::Core::Vector2;

// Sizes in canvas units. The game's canvas is laid out for a landscape screen and matches its
// width, so a portrait screen has more units across than pixels: its parts are drawn larger.
struct Sizes {
  float tabWidth, tabHeight, badge, autoWidth, autoHeight;
  int fontSize, arrowSize;
  // The side of a bar button's icon: as much of the button as its label leaves (landscape buttons
  // are wide and short, portrait ones narrow and tall).
  float iconSide;
};
constexpr Sizes LandscapeSizes{160.0f, 56.0f, 54.0f, 272.0f, 100.0f, 30, 44, 100.0f};
constexpr Sizes PortraitSizes{280.0f, 96.0f, 90.0f, 460.0f, 170.0f, 40, 76, 190.0f};

namespace Pictures = Ecs::Views::InterfacePictures;

// A bar button filling slot i of n across the bar, with a margin all round, its icon over its label.
Engine::Ui::Button& BarButton(SceneObject& bar, const char* name, const char* label, const char* icon, int i, int n,
                              const Sizes& size) {
  const float slot = 1.0f / static_cast<float>(n);
  const float left = slot * (static_cast<float>(i) + 0.08f);
  const float right = slot * (static_cast<float>(i) + 0.92f);
  SceneObject& object = Child(bar, name, {left, 0.12f}, {right, 0.88f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  return IconButton(object, label, size.fontSize, icon, Pictures::IconSize, size.iconSide);
}

// The remaining uses, as a badge on the button's upper right corner.
Engine::Ui::Text& CountBadge(Engine::Ui::Button& button, const char* name, float side) {
  SceneObject& badge = Child(button.sceneObject(), name, {1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {side, side},
                             {-side * 0.5f, -side * 0.5f});
  Panel(badge, Colors::Accent).raycastTarget(false);
  return Label(badge, "0", static_cast<int>(side * 0.6f), Colors::Label, true);
}

void BuildMenu(SceneObject& root, bool landscape) {
  Stretch(root);
  auto& view = root.AddComponent<InGamePopUpMenuView>();
  const Sizes& size = landscape ? LandscapeSizes : PortraitSizes;

  // Lowered, the whole bar lies under the bottom edge; the view fits its height to the lift, so
  // that raised it shows all of it.
  SceneObject& bar = Child(root, "ButtonsRoot", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f},
                           {0.0f, HudTemplates::BarHeight}, {0.0f, -HudTemplates::BarHeight});
  Panel(bar, Colors::Bar);
  view.ButtonsRoot = bar.GetComponent<Engine::Ui::RectTransform>();

  // The tab above the bar: the arrow turns to show which way the bar will go. Touches pass
  // through it to the table, whose bare touch is what raises the bar.
  SceneObject& tab = Child(bar, "Tab", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {size.tabWidth, size.tabHeight}, {0.0f, 0.0f});
  Panel(tab, Colors::Bar).raycastTarget(false);
  SceneObject& arrow = Child(tab, "tapToUpToggle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                             {size.tabHeight, size.tabHeight}, {0.0f, 0.0f});
  view.tapToUpToggle = &Panel(arrow, Colors::Clear);
  view.tapToUpToggle->raycastTarget(false);
  Label(arrow, ">", size.arrowSize, Colors::Accent, true);
  arrow.transform().localEulerAngles({0.0f, 0.0f, 90.0f});

  constexpr int n = 7;
  view.AlmanacButton = &BarButton(bar, "AlmanacButton", "Themes", Pictures::ThemesIcon, 0, n, size);
  view.SettingsButton = &BarButton(bar, "SettingsButton", "Settings", Pictures::SettingsIcon, 1, n, size);
  view.NewGameButton = &BarButton(bar, "NewGameButton", "New", Pictures::NewGameIcon, 2, n, size);
  view.HelpButton = &BarButton(bar, "HelpButton", "Hint", Pictures::HintIcon, 3, n, size);
  view.UndoButton = &BarButton(bar, "UndoButton", "Undo", Pictures::UndoIcon, 4, n, size);
  view.Stick = &BarButton(bar, "Stick", "Wand", Pictures::WandIcon, 5, n, size);
  view.StickCount = &CountBadge(*view.Stick, "StickCount", size.badge);
  view.Shuffle = &BarButton(bar, "Shuffle", "Shuffle", Pictures::ShuffleIcon, 6, n, size);
  view.ShuffleCount = &CountBadge(*view.Shuffle, "ShuffleCount", size.badge);

  // Offered on the right, clear of the raised bar.
  SceneObject& autoCollect = Child(root, "AutoCollect", {1.0f, 0.42f}, {1.0f, 0.42f}, {1.0f, 0.0f},
                                   {size.autoWidth, size.autoHeight}, {-size.autoHeight * 0.3f, 0.0f});
  view.AutoCollect = &LabelledButton(autoCollect, "Collect all", size.fontSize, Colors::Accent);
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
