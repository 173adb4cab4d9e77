/*
 * Builds the rating pop-up's object tree in code and binds it. Register stores the builder under
 * the RateApp key and Bind names the same key for the view, so the template has to be registered
 * before a view is made from it. The builder fills the view's pointers that the controller later
 * subscribes to.
 */
#include "ui/windows/rate/RateTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "ui/framework/UiBindExtensions.h"
#include "ui/windows/dialogs/DialogParts.h"

namespace Ui::Windows {

namespace {

using namespace Dialogs::Parts;
using Engine::Core::SceneObject;

void BuildRateApp(SceneObject& root) {
  auto& view = root.AddComponent<RateAppView>();
  view.canvasGroup = &DialogRoot(root);
  auto& background = root.AddComponent<Engine::Ui::Button>();
  // The button takes its graphic from the root's Image, which this function doesn't add itself, so
  // this comes after DialogRoot.
  background.targetGraphic(root.GetComponent<Engine::Ui::Image>());
  view.backGround = &background;
  view.body = &Body(root, {560, 330});
  SceneObject& body = view.body->sceneObject();
  PortraitSized(body);
  Label(body, "Title", "ENJOYING THE GAME?", {0, 110}, {480, 50}, 32, Colors::Frame, true);
  Label(body, "Question", "Tap a star to rate it", {0, 50}, {480, 40}, 24);
  view.CloseRateAppWindowButton = &LabelledButton(body, "Close", "X", {240, 125}, {56, 56});
  Engine::Ui::Button** stars[] = {&view.RateAppButton1, &view.RateAppButton2, &view.RateAppButton3,
                                  &view.RateAppButton4, &view.RateAppButton5};
  // Centres run from -200 to 200 in steps of 100; at 84 wide, neighbours are 16 apart.
  for (int i = 0; i < 5; ++i)
    *stars[i] = &LabelledButton(body, "Star" + std::to_string(i + 1), std::to_string(i + 1),
                                {-200.0f + 100.0f * static_cast<float>(i), -60}, {84, 84}, Colors::Confirm);
}

}  // namespace

void RateTemplates::Register(Engine::Core::Engine& engine) { engine.templates().Register(RateApp, BuildRateApp); }

void RateTemplates::Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas,
                         std::shared_ptr<RateAppSettings> settings) {
  container.Bind<RateAppSettings>().FromInstance(settings ? std::move(settings) : std::make_shared<RateAppSettings>());
  Framework::UiBindExtensions::BindUiView<RateAppViewController, RateAppView>(container, RateApp, canvas);
  Framework::UiBindExtensions::BindWindow<RateAppWindow>(container);
}

}  // namespace Ui::Windows
