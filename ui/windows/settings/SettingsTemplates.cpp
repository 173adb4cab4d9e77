/*
 * Builds the object trees of the settings panel and the orientation question in code, and binds
 * both to a container. Register stores the two build functions under their names, and Bind refers
 * to the same names, so both must use the same constants. Each build function adds the view first,
 * then fills its pointers as it creates the widgets, which the controllers later subscribe to.
 */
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

// The landscape switch shows the orientation in force; a clear button over it asks for the change.
void OrientationSwitch(InGameSettingsView& view, SceneObject& body, Engine::Core::Vector2 at) {
  const OnOffSwitch orientation = Switch(body, "HorizontalOrientation", at, false);
  // No SwitchFollower is added here, unlike for the left hand: the controller moves this picture
  // itself, through the transition kept in the view.
  view.horizontalOrientation = orientation.toggle;
  view.horizontalTransition = orientation.transition;
  // Made after the switch and at the same point, so that it lies over it; the empty caption and
  // zero alpha let the switch show through.
  view.horizontalButton = &LabelledButton(body, "HorizontalButton", "", at, {130, 70}, {0, 0, 0, 0});
}

// The left-hand switch takes its own clicks, and its picture follows its state.
void LeftHandSwitch(InGameSettingsView& view, SceneObject& body, Engine::Core::Vector2 at) {
  const OnOffSwitch leftHand = Switch(body, "LeftHand", at, true);
  // The follower sits on the toggle's own object and needs both parts: the toggle to watch and the
  // transition to move.
  auto& follower = leftHand.toggle->sceneObject().AddComponent<SwitchFollower>();
  follower.toggle = leftHand.toggle;
  follower.transition = leftHand.transition;
  view.leftHand = leftHand.toggle;
}

void BuildSettings(SceneObject& root) {
  auto& view = root.AddComponent<InGameSettingsView>();
  view.canvasGroup = &DialogRoot(root);
  auto& background = root.AddComponent<Engine::Ui::Button>();
  // The whole root acts as the background button, using the Image that is on the root by this
  // point, after DialogRoot has run.
  background.targetGraphic(root.GetComponent<Engine::Ui::Image>());
  view.backGround = &background;
  view.body = &Body(root, {560, 600});
  SceneObject& body = view.body->sceneObject();
  PortraitSized(body);
  Label(body, "Title", "SETTINGS", {0, 240}, {440, 60}, 40, Colors::Frame, true);
  view.exit = &LabelledButton(body, "Exit", "X", {230, 240}, {60, 60});
  // The row captions share a left edge although their widths differ: -150 less half of 200 and,
  // further down, -110 less half of 280 both give -250.
  Label(body, "MusicLabel", "MUSIC", {-150, 160}, {200, 40}, 26);
  view.music = &VolumeSlider(body, "Music", {70, 160}, {300, 24});
  Label(body, "SoundsLabel", "SOUNDS", {-150, 90}, {200, 40}, 26);
  view.sounds = &VolumeSlider(body, "Sounds", {70, 90}, {300, 24});
  Label(body, "LeftHandLabel", "LEFT HAND", {-110, 10}, {280, 40}, 26);
  LeftHandSwitch(view, body, {160, 10});
  Label(body, "OrientationLabel", "LANDSCAPE", {-110, -70}, {280, 40}, 26);
  OrientationSwitch(view, body, {160, -70});
  view.stats = &LabelledButton(body, "Stats", "STATISTICS", {0, -200}, {320, 80}, Colors::Confirm);
}

void BuildOrientation(SceneObject& root) {
  auto& view = root.AddComponent<OrientationPopUpView>();
  view.canvasGroup = &DialogRoot(root);
  PortraitSized(root);
  view.body = &Body(root, {620, 340});
  SceneObject& body = view.body->sceneObject();
  Label(body, "Title", "TURN THE SCREEN", {0, 110}, {560, 60}, 36, Colors::Frame, true);
  Label(body, "Question", "The game in progress will be given up.", {0, 30}, {580, 60}, 26);
  // At 220 wide and 140 to either side of the middle, the two buttons leave a gap of 60 between
  // them.
  view.okButton = &LabelledButton(body, "Ok", "TURN", {-140, -100}, {220, 80}, Colors::Confirm);
  view.cancelButton = &LabelledButton(body, "Cancel", "CANCEL", {140, -100}, {220, 80});
}

}  // namespace

// Stores the functions without running them; no object is built here.
void SettingsTemplates::Register(Engine::Core::Engine& engine) {
  engine.templates().Register(InGameSettings, BuildSettings);
  engine.templates().Register(OrientationPopUp, BuildOrientation);
}

void SettingsTemplates::Bind(Engine::Di::DiContainer& container, Engine::Core::Transform* canvas) {
  using Framework::UiBindExtensions;
  // For each window the view and its controller are bound together with the template name and the
  // canvas, then the window itself.
  UiBindExtensions::BindUiView<InGameSettingsViewController, InGameSettingsView>(container, InGameSettings, canvas);
  UiBindExtensions::BindWindow<InGameSettingsWindow>(container);
  UiBindExtensions::BindUiView<OrientationPopUpViewController, OrientationPopUpView>(container, OrientationPopUp, canvas);
  UiBindExtensions::BindWindow<OrientationPopUpWindow>(container);
}

}  // namespace Ui::Windows
