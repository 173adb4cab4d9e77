/*
 * Runs a switch animation frame by frame. Awake measures the knob's two end positions, Start shows
 * the state held in isOn, and Update blends colour, icons and knob while switching_ is set. isOn
 * keeps the starting side during the whole run and flips only at the end, so it picks the
 * direction of each blend.
 */
#include "ui/framework/ToggleController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace Ui::Framework {
namespace {

void SetIconAlpha(Engine::Core::SceneObject* icon, float alpha) {
  if (!icon) return;
  if (auto* group = icon->GetComponent<Engine::Ui::CanvasGroup>()) group->alpha(alpha);
}

}  // namespace

// Returned by reference so that the const Step can advance it and Update can reset it.
float& ToggleController::t() noexcept {
  static float shared = 0.0f;
  return shared;
}

void ToggleController::Awake() {
  if (auto* knob = handle.Get()) handleTransform_ = Engine::Ui::RectTransform::Of(*knob);
  handleSize_ = handleTransform_ ? handleTransform_->size().x : 0.0f;
  const float width = toggle ? toggle->size().x : 0.0f;
  // Positions are offsets from the centre: a 100 wide toggle with a 20 wide knob and an offset of
  // 5 gives 50 - 10 - 5 = 35, so off is -35.
  onPosX_ = width / 2.0f - handleSize_ / 2.0f - handleOffset;
  offPosX_ = -onPosX_;
}

void ToggleController::Start() {
  if (auto* bg = toggleBgImage.Get()) bg->color(isOn ? onColorBg : offColorBg);
  if (auto* knob = handleTransform_.Get()) knob->transform().localPosition({isOn ? onPosX_ : offPosX_, 0.0f, 0.0f});
  if (auto* icon = onIcon.Get()) icon->SetActive(isOn);
  if (auto* icon = offIcon.Get()) icon->SetActive(!isOn);
}

float ToggleController::Step(float a, float b, float dt) const {
  t() += speed * dt;
  return a + (b - a) * std::clamp(t(), 0.0f, 1.0f);
}

void ToggleController::Update() {
  if (!switching_) return;
  Engine::Core::SceneObject* on = onIcon.Get();
  Engine::Core::SceneObject* off = offIcon.Get();
  // Start leaves one icon inactive; both must be active to be seen fading across each other.
  if ((on && !on->activeSelf()) || (off && !off->activeSelf())) {
    if (on) on->SetActive(true);
    if (off) off->SetActive(true);
  }
  const float dt = sceneObject().engine().time().deltaTime();
  const Engine::Core::Color& fromColor = isOn ? onColorBg : offColorBg;
  const Engine::Core::Color& toColor = isOn ? offColorBg : onColorBg;
  const float k = Step(0.0f, 1.0f, dt);
  if (auto* bg = toggleBgImage.Get())
    bg->color({fromColor.r + (toColor.r - fromColor.r) * k, fromColor.g + (toColor.g - fromColor.g) * k,
               fromColor.b + (toColor.b - fromColor.b) * k, fromColor.a + (toColor.a - fromColor.a) * k});
  SetIconAlpha(isOn ? on : off, Step(1.0f, 0.0f, dt));
  SetIconAlpha(isOn ? off : on, Step(0.0f, 1.0f, dt));
  const float x = Step(isOn ? onPosX_ : offPosX_, isOn ? offPosX_ : onPosX_, dt);
  if (auto* knob = handleTransform_.Get()) knob->transform().localPosition({x, 0.0f, 0.0f});
  // With speed 1 and a 0.1 s frame, four steps add 0.4, so the progress passes 1 in the third
  // frame, at 1.2.
  if (t() > 1.0f) {
    switching_ = false;
    t() = 0.0f;
    isOn = !isOn;
    Engine::Core::Log::Message(std::string("[ToggleController] ") + (isOn ? "True" : "False"));
  }
}

}  // namespace Ui::Framework
