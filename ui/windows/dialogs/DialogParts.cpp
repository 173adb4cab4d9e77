/*
 * Builds the objects a dialog template is made of and keeps a switch's picture in step with its
 * toggle. NewChild makes and parents an object, Child centres it, and the other builders add
 * images, text and controls to the result. Graphics laid over a control turn raycastTarget off, so
 * that touches reach the control beneath them. SwitchFollower works while the dialog is shown: its
 * click subscription starts the slide, and its late update corrects the picture once no slide is
 * running.
 */
#include "ui/windows/dialogs/DialogParts.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace Ui::Windows::Dialogs::Parts {

namespace {

Engine::Core::SceneObject& NewChild(Engine::Core::SceneObject& parent, const std::string& name) {
  Engine::Core::SceneObject& object = parent.engine().CreateObject(name);
  object.transform().SetParent(&parent.transform(), false);
  return object;
}

}  // namespace

Engine::Ui::CanvasGroup& DialogRoot(Engine::Core::SceneObject& root, const Engine::Core::Color& shade) {
  auto& rect = Engine::Ui::RectTransform::Of(root);
  // Anchors in opposite corners with a zero size delta make the rect exactly as large as its
  // parent, and it follows the parent's size.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.sizeDelta({0, 0});
  rect.anchoredPosition({0, 0});
  root.AddComponent<Engine::Ui::Image>().color(shade);
  return root.AddComponent<Engine::Ui::CanvasGroup>();
}

Engine::Core::SceneObject& Child(Engine::Core::SceneObject& parent, const std::string& name, Engine::Core::Vector2 at,
                                 Engine::Core::Vector2 size) {
  Engine::Core::SceneObject& object = NewChild(parent, name);
  auto& rect = Engine::Ui::RectTransform::Of(object);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.pivot({0.5f, 0.5f});
  rect.sizeDelta(size);
  rect.anchoredPosition(at);
  return object;
}

Engine::Ui::RectTransform& Body(Engine::Core::SceneObject& root, Engine::Core::Vector2 size) {
  Engine::Core::SceneObject& frame = Child(root, "Body", {0, 0}, size);
  frame.AddComponent<Engine::Ui::Image>().color(Colors::Frame);
  // The panel is centred and 12 units smaller each way, which leaves 6 units of the frame showing
  // on each side: a 600 by 400 body holds a 588 by 388 panel.
  Engine::Core::SceneObject& inner = Child(frame, "Panel", {0, 0}, {size.x - 12.0f, size.y - 12.0f});
  inner.AddComponent<Engine::Ui::Image>().color(Colors::Panel);
  return Engine::Ui::RectTransform::Of(frame);
}

void PortraitSized(Engine::Core::SceneObject& object) {
  const auto& screen = object.engine().screen();
  // A square screen does not count as portrait and keeps factor 1.
  const float factor = screen.height() > screen.width() ? PortraitSize : 1.0f;
  // This sets the scale outright instead of multiplying it, so a scale the same object had before
  // is lost.
  object.transform().localScale({factor, factor, 1.0f});
}

Engine::Ui::Text& Label(Engine::Core::SceneObject& parent, const std::string& name, const std::string& text,
                        Engine::Core::Vector2 at, Engine::Core::Vector2 size, int fontSize,
                        const Engine::Core::Color& color, bool bold) {
  Engine::Core::SceneObject& object = Child(parent, name, at, size);
  auto& label = object.AddComponent<Engine::Ui::Text>();
  label.text(text);
  label.fontSize(fontSize);
  label.color(color);
  label.bold(bold);
  label.raycastTarget(false);
  return label;
}

Engine::Ui::Button& LabelledButton(Engine::Core::SceneObject& parent, const std::string& name, const std::string& label,
                                   Engine::Core::Vector2 at, Engine::Core::Vector2 size,
                                   const Engine::Core::Color& face) {
  Engine::Core::SceneObject& object = Child(parent, name, at, size);
  auto& image = object.AddComponent<Engine::Ui::Image>();
  image.color(face);
  auto& button = object.AddComponent<Engine::Ui::Button>();
  button.targetGraphic(&image);
  // An empty label makes no text object at all. The font size is 45% of the button's height, cut
  // to a whole number: a height of 70 gives 31.
  if (!label.empty()) Label(object, "Label", label, {0, 0}, size, static_cast<int>(size.y * 0.45f), Colors::Dark, true);
  return button;
}

Engine::Ui::Slider& VolumeSlider(Engine::Core::SceneObject& parent, const std::string& name, Engine::Core::Vector2 at,
                                 Engine::Core::Vector2 size) {
  Engine::Core::SceneObject& object = Child(parent, name, at, size);
  auto& track = object.AddComponent<Engine::Ui::Image>();
  track.color(Colors::Track);
  auto& slider = object.AddComponent<Engine::Ui::Slider>();
  slider.targetGraphic(&track);
  Engine::Core::SceneObject& fill = NewChild(object, "Fill");
  auto& fillRect = Engine::Ui::RectTransform::Of(fill);
  // Both x anchors at 0 with no size delta give the fill no width at first, while its height
  // follows the track's.
  fillRect.SetAnchors({0, 0}, {0, 1});
  fillRect.pivot({0, 0.5f});
  fillRect.sizeDelta({0, 0});
  fill.AddComponent<Engine::Ui::Image>().color(Colors::Frame);
  fill.GetComponent<Engine::Ui::Image>()->raycastTarget(false);
  // The handle is a square 1.4 times the track's height, so it stands out above and below: 42
  // units on a track 30 high.
  Engine::Core::SceneObject& handle = Child(object, "Handle", {0, 0}, {size.y * 1.4f, size.y * 1.4f});
  auto& handleImage = handle.AddComponent<Engine::Ui::Image>();
  handleImage.color(Colors::Light);
  handleImage.raycastTarget(false);
  slider.fillRect(&fillRect);
  slider.handleRect(&Engine::Ui::RectTransform::Of(handle));
  return slider;
}

OnOffSwitch Switch(Engine::Core::SceneObject& parent, const std::string& name, Engine::Core::Vector2 at, bool takesTouches) {
  Engine::Core::SceneObject& track = Child(parent, name, at, {110, 50});
  auto& trackImage = track.AddComponent<Engine::Ui::Image>();
  trackImage.raycastTarget(takesTouches);
  auto& toggle = track.AddComponent<Engine::Ui::Toggle>();
  toggle.targetGraphic(&trackImage);
  Engine::Core::SceneObject& overlay = Child(track, "Overlay", {0, 0}, {104, 44});
  auto& overlayImage = overlay.AddComponent<Engine::Ui::Image>();
  overlayImage.color(Colors::Track);
  overlayImage.raycastTarget(false);
  Engine::Core::SceneObject& knob = Child(track, "Knob", {0, 0}, {44, 44});
  auto& knobRect = Engine::Ui::RectTransform::Of(knob);
  // The anchors move from the centre to the left middle, so the off and on positions below count
  // from the track's left edge. The knob is 44 wide about its centre: at 27 it spans 5 to 49, at
  // 83 it spans 61 to 105, which leaves 5 of the track's 110 units free at either end.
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
  return {&toggle, &transition};
}

void SwitchFollower::Start() {
  if (auto* t = toggle.Get()) {
    // The click only starts the animation; the toggle's own state is not written here.
    _clicks = t->onClick().Subscribe([this](const Engine::Rx::Unit&) {
      if (auto* animation = transition.Get()) animation->Toggle();
    });
  }
}

void SwitchFollower::LateUpdate() {
  auto* t = toggle.Get();
  auto* animation = transition.Get();
  // During a slide the picture may differ from the toggle, and setting it then would cut the
  // animation short. Once the slide is over, a remaining difference is settled in the toggle's
  // favour.
  if (t != nullptr && animation != nullptr && !animation->inTransition() && animation->isOn() != t->isOn())
    animation->SetState(t->isOn());
}

void SwitchFollower::OnDestroy() {
  // The click handler captures this, so the subscription must end before the component does.
  if (_clicks) _clicks->Dispose();
  _clicks.reset();
}

}  // namespace Ui::Windows::Dialogs::Parts
