/*
 * Builds the themes window in code and binds it to a container. BuildThemes lays out the panel and
 * calls Pager once for the card backs and once for the tables, and both pagers start without
 * pages: the controller adds those later through the view. Register and Bind must use the same
 * template name.
 */
#include "ui/windows/themes/ThemesTemplates.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/UiBindExtensions.h"
#include "ui/windows/dialogs/DialogParts.h"
#include "ui/windows/themes/PagerClip.h"
#include "ui/windows/themes/ThemesWindow.h"

namespace Ui::Windows {

namespace {

using namespace Dialogs::Parts;
using Engine::Core::SceneObject;

// A pager swiped on its own clear face, with its previous and next buttons beside it.
Engine::Ui::ScrollSnap& Pager(SceneObject& body, const std::string& name, Engine::Core::Vector2 at,
                              Engine::Core::Vector2 size) {
  SceneObject& object = Child(body, name, at, size);
  // Alpha 0 keeps the face unseen while still giving the pager's object an image to be swiped on.
  object.AddComponent<Engine::Ui::Image>().color({1, 1, 1, 0});
  auto& pager = object.AddComponent<Engine::Ui::ScrollSnap>();
  object.AddComponent<PagerClip>().Pager = &pager;
  // Half a 70 wide button is 35, so 55 leaves a gap of 20 beside the pager. The card pager, 130
  // wide, gets its buttons at 65 + 55 = 120 to either side.
  const float side = size.x * 0.5f + 55.0f;
  // The buttons are children of the body, not of the pager, so their places are worked out from
  // the pager's own position.
  pager.previousButton(&LabelledButton(body, name + "Previous", "<", {at.x - side, at.y}, {70, 70}));
  pager.nextButton(&LabelledButton(body, name + "Next", ">", {at.x + side, at.y}, {70, 70}));
  return pager;
}

void BuildThemes(SceneObject& root) {
  auto& view = root.AddComponent<ThemesView>();
  view.canvasGroup = &DialogRoot(root);
  view.body = &Body(root, {580, 640});
  SceneObject& body = view.body->sceneObject();
  PortraitSized(body);
  Label(body, "Title", "THEMES", {0, 270}, {420, 60}, 40, Colors::Frame, true);
  view.CloseButton = &LabelledButton(body, "Close", "X", {250, 270}, {60, 60});
  Label(body, "CardsLabel", "CARD BACK", {0, 205}, {420, 40}, 26);
  view.scrollCards = &Pager(body, "ScrollCards", {0, 85}, {130, 180});
  Label(body, "TablesLabel", "TABLE", {0, -35}, {420, 40}, 26);
  view.scrollTables = &Pager(body, "ScrollTables", {0, -140}, {300, 150});
  view.Back = &LabelledButton(body, "Back", "DONE", {0, -265}, {260, 70}, Colors::Confirm);
}

}  // namespace

void ThemesTemplates::Register(Engine::Core::Engine& engine) { engine.templates().Register(Themes, BuildThemes); }

void ThemesTemplates::Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas) {
  Framework::UiBindExtensions::BindUiView<ThemesViewController, ThemesView>(container, Themes, canvas);
  Framework::UiBindExtensions::BindWindow<ThemesWindow>(container);
}

}  // namespace Ui::Windows
