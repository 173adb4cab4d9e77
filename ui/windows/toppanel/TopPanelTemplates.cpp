/*
 * Registers the landscape and portrait templates as two calls of the same Build with a different
 * flag. Build puts a TopPanelView on the root, creates a strip with two labels and stores their
 * pointers in the view. The starting texts stand until the view's timer and moves handlers rewrite
 * them.
 */
#include "ui/windows/toppanel/TopPanelTemplates.h"

#include "ui/windows/parts/TemplateParts.h"
#include "ui/windows/toppanel/TopPanelView.h"

namespace Ui::Windows {
namespace {

using namespace Parts;
using Engine::Core::SceneObject;

void Build(SceneObject& root, bool landscape) {
  Stretch(root);
  auto& view = root.AddComponent<TopPanelView>();
  // The portrait canvas has more units across than pixels (see the HUD's templates).
  const float height = landscape ? 72.0f : 130.0f;
  // Grows with the strip, so the text takes about half its height both ways: 36 of 72 and 64 of
  // 130.
  const int fontSize = landscape ? 36 : 64;
  SceneObject& strip = Child(root, "Strip", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, height}, {0.0f, 0.0f});
  Panel(strip, Colors::Shade).raycastTarget(false);
  SceneObject& time = Child(strip, "time", {0.0f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {-48.0f, 0.0f}, {0.0f, 0.0f});
  view.time = &Label(time, "TIME 00 : 00", fontSize, Colors::Light, true);
  view.time->alignment(Engine::Ui::TextAnchor::MiddleLeft);
  SceneObject& moves = Child(strip, "moves", {0.5f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-48.0f, 0.0f}, {0.0f, 0.0f});
  view.moves = &Label(moves, "MOVES 0", fontSize, Colors::Light, true);
  view.moves->alignment(Engine::Ui::TextAnchor::MiddleRight);
}

}  // namespace

void TopPanelTemplates::Register(Engine::Core::ObjectTemplates& templates) {
  templates.Register(Landscape, [](SceneObject& root) { Build(root, true); });
  templates.Register(Portrait, [](SceneObject& root) { Build(root, false); });
}

}  // namespace Ui::Windows
