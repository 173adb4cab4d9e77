/*
 * Plays a timed switch between two end states. Toggle only marks the transition as running; Update
 * then advances timeElapsed_ and poses the knob, background and overlay. Once Duration is reached,
 * SetState writes the exact end pose, clears the timer and makes the toggle usable again. Start
 * uses the same SetState to take over the widget's state without animation.
 */
#include "ui/framework/ToggleTransition.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Ui::Framework {
namespace {

Engine::Core::Color Blend(const Engine::Core::Color& a, const Engine::Core::Color& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Missing parts only cause a warning here, because later uses check each handle and skip an empty
// one.
void ToggleTransition::Awake() {
  if (!BackgroundColor || !BackgroundScale || !CircleMovement || !ToggleEngineComponent)
    Engine::Core::Log::Warning("[IOSToggleTransition] " + sceneObject().name() + " is missing components");
}

void ToggleTransition::Start() { SetState(ToggleEngineComponent ? ToggleEngineComponent->isOn() : false); }

void ToggleTransition::SetInteractable(bool value) {
  if (auto* toggle = ToggleEngineComponent.Get()) toggle->interactable(value);
}

void ToggleTransition::SetState(bool on) {
  if (auto* background = BackgroundColor.Get()) background->color(on ? ColorBackgroundOn : ColorBackgroundOff);
  if (auto* scale = BackgroundScale.Get()) scale->transform().localScale(on ? Engine::Core::Vector3(0.0f) : Engine::Core::Vector3(1.0f));
  const Engine::Core::Vector3& at = on ? OnPosition : OffPosition;
  if (auto* knob = CircleMovement.Get()) knob->anchoredPosition({at.x, at.y});
  timeElapsed_ = 0.0f;
  inTransition_ = false;
  isOn_ = on;
  SetInteractable(true);
}

void ToggleTransition::Toggle() {
  if (inTransition_) return;
  inTransition_ = true;
  SetInteractable(false);
}

void ToggleTransition::Update() {
  if (!inTransition_) return;
  timeElapsed_ += sceneObject().engine().time().deltaTime();
  // A Duration of zero or less counts as complete, which avoids dividing by zero and ends the
  // transition in this Update.
  const float f = Duration > 0.0f ? timeElapsed_ / Duration : 1.0f;
  // isOn_ still names the side being left, as only SetState changes it.
  const Engine::Core::Vector3& from = isOn_ ? OnPosition : OffPosition;
  const Engine::Core::Vector3& to = isOn_ ? OffPosition : OnPosition;
  const Engine::Core::Vector3 knob = from + (to - from) * animationCurveXPosition(f);
  if (auto* circle = CircleMovement.Get()) circle->anchoredPosition({knob.x, knob.y});
  if (auto* background = BackgroundColor.Get())
    background->color(Blend(isOn_ ? ColorBackgroundOn : ColorBackgroundOff, isOn_ ? ColorBackgroundOff : ColorBackgroundOn, f));
  if (auto* scale = BackgroundScale.Get()) {
    const float s = animationBackgroundScale(f);
    // Turning on shrinks the overlay at double rate: s = 0.25 gives 0.5, and from s = 0.5 it stays
    // at 0.
    scale->transform().localScale(Engine::Core::Vector3(isOn_ ? s : 1.0f - std::min(2.0f * s, 1.0f)));
  }
  SetInteractable(false);
  // Must follow the disabling call above, since SetState enables the toggle again.
  if (timeElapsed_ >= Duration) SetState(!isOn_);
}

}  // namespace Ui::Framework
