#include "ui/windows/settings/SettingsTemplates.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/UiBindExtensions.h"
#include "ui/windows/dialogs/DialogParts.h"
#include "ui/windows/settings/InGameSettingsWindow.h"
#include "ui/windows/settings/OrientationPopUpWindow.h"

namespace Ui::Windows {

namespace {

using namespace Dialogs::Parts;
using Engine::Core::SceneObject;

// The animated landscape switch: a track whose colour blends, an overlay that shrinks away when
// on, and a knob that slides; a clear button over it asks for the change.
void OrientationSwitch(InGameSettingsView& view, SceneObject& body, Engine::Core::Vector2 at) {
  SceneObject& track = Child(body, "HorizontalOrientation", at, {110, 50});
  auto& trackImage = track.AddComponent<Engine::Ui::Image>();
  trackImage.raycastTarget(false);
  auto& toggle = track.AddComponent<Engine::Ui::Toggle>();
  toggle.targetGraphic(&trackImage);
  SceneObject& overlay = Child(track, "Overlay", {0, 0}, {104, 44});
  auto& overlayImage = overlay.AddComponent<Engine::Ui::Image>();
  overlayImage.color(Colors::Track);
  overlayImage.raycastTarget(false);
  SceneObject& knob = Child(track, "Knob", {0, 0}, {44, 44});
  auto& knobRect = Engine::Ui::RectTransform::Of(knob);
  knobRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  auto& knobImage = knob.AddComponent<Engine::Ui::Image>();
  knobImage.color(Colors::Light);
  knobImage.raycastTarget(false);
  auto& transition = track.AddComponent<Framework::ToggleTransition>();
  transition.ToggleEngineComponent = &toggle;
  transition.BackgroundColor = &trackImage;
  transition.BackgroundScale = &Engine::Ui::RectTransform::Of(overlay);
  transition.CircleMovement = &knobRect;
  transition.ColorBackgroundOff = Colors::Button;
  transition.ColorBackgroundOn = Colors::Frame;
  transition.OffPosition = {27, 0, 0};
  transition.OnPosition = {83, 0, 0};
  view.horizontalOrientation = &toggle;
  view.horizontalTransition = &transition;
  view.horizontalButton = &LabelledButton(body, "HorizontalButton", "", at, {130, 70}, {0, 0, 0, 0});
}

void BuildSettings(SceneObject& root) {
  auto& view = root.AddComponent<InGameSettingsView>();
  view.canvasGroup = &DialogRoot(root);
  auto& background = root.AddComponent<Engine::Ui::Button>();
  background.targetGraphic(root.GetComponent<Engine::Ui::Image>());
  view.backGround = &background;
  view.body = &Body(root, {560, 600});
  SceneObject& body = view.body->sceneObject();
  Label(body, "Title", "SETTINGS", {0, 240}, {440, 60}, 40, Colors::Frame, true);
  view.exit = &LabelledButton(body, "Exit", "X", {230, 240}, {60, 60});
  Label(body, "MusicLabel", "MUSIC", {-150, 160}, {200, 40}, 26);
  view.music = &VolumeSlider(body, "Music", {70, 160}, {300, 24});
  Label(body, "SoundsLabel", "SOUNDS", {-150, 90}, {200, 40}, 26);
  view.sounds = &VolumeSlider(body, "Sounds", {70, 90}, {300, 24});
  Label(body, "LeftHandLabel", "LEFT HAND", {-110, 10}, {280, 40}, 26);
  view.leftHand = &CheckToggle(body, "LeftHand", {160, 10}, 56);
  Label(body, "OrientationLabel", "LANDSCAPE", {-110, -70}, {280, 40}, 26);
  OrientationSwitch(view, body, {160, -70});
  view.stats = &LabelledButton(body, "Stats", "STATISTICS", {0, -200}, {320, 80}, Colors::Confirm);
}

void BuildOrientation(SceneObject& root) {
  auto& view = root.AddComponent<OrientationPopUpView>();
  view.canvasGroup = &DialogRoot(root);
  view.body = &Body(root, {620, 340});
  SceneObject& body = view.body->sceneObject();
  Label(body, "Title", "TURN THE SCREEN", {0, 110}, {560, 60}, 36, Colors::Frame, true);
  Label(body, "Question", "The game in progress will be given up.", {0, 30}, {580, 60}, 26);
  view.okButton = &LabelledButton(body, "Ok", "TURN", {-140, -100}, {220, 80}, Colors::Confirm);
  view.cancelButton = &LabelledButton(body, "Cancel", "CANCEL", {140, -100}, {220, 80});
}

}  // namespace

void SettingsTemplates::Register(Engine::Core::Engine& engine) {
  engine.templates().Register(InGameSettings, BuildSettings);
  engine.templates().Register(OrientationPopUp, BuildOrientation);
}

void SettingsTemplates::Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas) {
  using Framework::UiBindExtensions;
  UiBindExtensions::BindUiView<InGameSettingsViewController, InGameSettingsView>(container, InGameSettings, canvas);
  UiBindExtensions::BindWindow<InGameSettingsWindow>(container);
  UiBindExtensions::BindUiView<OrientationPopUpViewController, OrientationPopUpView>(container, OrientationPopUp, canvas);
  UiBindExtensions::BindWindow<OrientationPopUpWindow>(container);
}

}  // namespace Ui::Windows
