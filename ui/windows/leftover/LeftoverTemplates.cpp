#include "ui/windows/leftover/LeftoverTemplates.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/UiBindExtensions.h"
#include "ui/windows/dialogs/DialogParts.h"
#include "ui/windows/leftover/RulesWindow.h"
#include "ui/windows/leftover/WinnerOrLooserWindow.h"

namespace Ui::Windows {

namespace {

using namespace Dialogs::Parts;
using Engine::Core::SceneObject;

Engine::Ui::CanvasGroup& Caption(SceneObject& root, const std::string& name, const std::string& text,
                                 const Engine::Core::Color& color) {
  SceneObject& object = Child(root, name, {0, -120}, {700, 120});
  Label(object, "Text", text, {0, 0}, {700, 120}, 72, color, true);
  return object.AddComponent<Engine::Ui::CanvasGroup>();
}

SceneObject& Skull(SceneObject& root, const std::string& name, const Engine::Core::Color& color) {
  SceneObject& skull = Child(root, name, {0, 90}, {220, 220});
  skull.AddComponent<Engine::Ui::Image>().color(color);
  Label(skull, "Face", "X X", {0, 20}, {200, 80}, 60, Colors::Dark, true);
  skull.SetActive(false);
  return skull;
}

void BuildWinnerOrLooser(SceneObject& root) {
  auto& view = root.AddComponent<WinnerOrLooserView>();
  DialogRoot(root, {0, 0, 0, 0.4f});
  view.SkullWin = &Skull(root, "SkullWin", Colors::Frame);
  view.SkullLoose = &Skull(root, "SkullLoose", {0.75f, 0.2f, 0.2f, 1.0f});
  view.TextWinCanvasGroup = &Caption(root, "TextWin", "YOUR TEAM WINS", Colors::Frame);
  view.TextLooseCanvasGroup = &Caption(root, "TextLoose", "YOUR TEAM LOSES", Colors::Light);
}

void BuildRules(SceneObject& root) {
  auto& view = root.AddComponent<RulesView>();
  DialogRoot(root, {0.05f, 0.20f, 0.12f, 1.0f});
  Label(root, "Title", "RULES", {0, 300}, {600, 80}, 56, Colors::Frame, true);
  Label(root, "Line1", "Four players in two teams bid how many tricks they will take.", {0, 160}, {1000, 50}, 28);
  Label(root, "Line2", "Follow the suit led; spades trump every other suit.", {0, 100}, {1000, 50}, 28);
  Label(root, "Line3", "A team that makes its bid scores ten a trick; overtricks are bags.", {0, 40}, {1000, 50}, 28);
  view.ButtonBack = &LabelledButton(root, "ButtonBack", "BACK", {0, -200}, {260, 80}, Colors::Confirm);
}

}  // namespace

void LeftoverTemplates::Register(Engine::Core::Engine& engine) {
  engine.templates().Register(WinnerOrLooser, BuildWinnerOrLooser);
  engine.templates().Register(Rules, BuildRules);
}

void LeftoverTemplates::Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas) {
  using Framework::UiBindExtensions;
  UiBindExtensions::BindUiView<WinnerOrLooserViewController, WinnerOrLooserView>(container, WinnerOrLooser, canvas);
  UiBindExtensions::BindWindow<WinnerOrLooserWindow>(container);
  UiBindExtensions::BindUiView<RulesViewController, RulesView>(container, Rules, canvas);
  UiBindExtensions::BindWindow<RulesWindow>(container);
}

}  // namespace Ui::Windows
