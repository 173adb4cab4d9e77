/*
 * Builds the consent question and the loading screen in code and binds them for use. Register
 * stores the two builders in the engine's templates under their names, and Bind uses the same
 * names to pair each view with its controller on the given canvas, then binds the window. A
 * builder adds the view component first and fills its pointers as it creates the parts.
 */
#include "ui/windows/project/ProjectTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiBindExtensions.h"
#include "ui/windows/dialogs/DialogParts.h"
#include "ui/windows/project/ConsentWindow.h"
#include "ui/windows/project/LoadingWindow.h"

namespace Ui::Windows {

namespace {

using namespace Dialogs::Parts;
using Engine::Core::SceneObject;

void BuildConsent(SceneObject& root) {
  auto& view = root.AddComponent<ConsentView>();
  view.canvasGroup = &DialogRoot(root);
  view.body = &Body(root, {480, 330});
  SceneObject& body = view.body->sceneObject();
  PortraitSized(body);
  // The question is asked over the splash: on a portrait screen its larger panel stands a little
  // lower, so the game's name on the logo above it stays in sight.
  const auto& screen = root.engine().screen();
  // Decided while the template is built. A 1080 by 1920 screen moves the panel to -110; a 1920 by
  // 1080 or a square one leaves it where Body put it.
  if (screen.height() > screen.width()) Engine::Ui::RectTransform::Of(body).anchoredPosition({0, -110});
  Label(body, "Title", "YOUR PRIVACY", {0, 115}, {440, 50}, 32, Colors::Frame, true);
  Label(body, "Line1", "May the ads you see be chosen", {0, 50}, {460, 36}, 22);
  Label(body, "Line2", "for you from what you play?", {0, 15}, {460, 36}, 22);
  // The two buttons mirror each other about the middle: their positions are 220 apart and each is
  // 190 wide, which leaves 30 between them.
  view.ButtonAccept = &LabelledButton(body, "Accept", "YES", {-110, -100}, {190, 70}, Colors::Confirm);
  view.ButtonCancel = &LabelledButton(body, "Cancel", "NO", {110, -100}, {190, 70});
}

void BuildLoading(SceneObject& root) {
  auto& view = root.AddComponent<LoadingView>();
  // Full alpha makes the backing opaque, so the scenes being changed do not show through.
  DialogRoot(root, {0.05f, 0.20f, 0.12f, 1.0f});
  view.TextLoading = &Label(root, "TextLoading", "LOADING...", {0, 80}, {900, 100}, 64, Colors::Light, true);
  view.LoadingProgressSlider = &VolumeSlider(root, "LoadingProgressSlider", {0, -40}, {900, 36});
  // The bar is made by the volume slider's builder, so it has to be switched to display only.
  view.LoadingProgressSlider->interactable(false);
}

}  // namespace

void ProjectTemplates::Register(Engine::Core::Engine& engine) {
  engine.templates().Register(Consent, BuildConsent);
  engine.templates().Register(Loading, BuildLoading);
}

void ProjectTemplates::Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas) {
  using Framework::UiBindExtensions;
  UiBindExtensions::BindUiView<ConsentViewController, ConsentView>(container, Consent, canvas);
  UiBindExtensions::BindWindow<ConsentWindow>(container);
  UiBindExtensions::BindUiView<LoadingController, LoadingView>(container, Loading, canvas);
  UiBindExtensions::BindWindow<LoadingWindow>(container);
}

}  // namespace Ui::Windows
