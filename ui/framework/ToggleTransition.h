#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/AnimationCurve.h"

namespace Ui::Framework {

// An animated on/off switch over a toggle widget: the knob slides between its two positions,
// the background blends between its two colours and its overlay shrinks or grows, over
// Duration seconds along the two curves. The toggle cannot be used while a transition runs,
// and a Toggle() during one is ignored.
class ToggleTransition : public Engine::Core::Behaviour {
 public:
  Engine::Core::Handle<Engine::Ui::Toggle> ToggleEngineComponent;
  Engine::Core::Handle<Engine::Ui::Image> BackgroundColor;
  Engine::Core::Handle<Engine::Ui::RectTransform> BackgroundScale;
  Engine::Core::Handle<Engine::Ui::RectTransform> CircleMovement;
  Engine::Core::Color ColorBackgroundOff{0.8f, 0.8f, 0.8f, 1.0f};
  Engine::Core::Color ColorBackgroundOn{0.3f, 0.8f, 0.4f, 1.0f};
  float Duration = 0.3f;
  Engine::Core::Vector3 OffPosition{31.0f, -5.0f, 0.0f};
  Engine::Core::Vector3 OnPosition{71.0f, -5.0f, 0.0f};
  AnimationCurve animationCurveXPosition = LinearCurve();
  AnimationCurve animationBackgroundScale = LinearCurve();

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetState(bool on);
  void Toggle();

  [[nodiscard]] bool isOn() const noexcept { return isOn_; }
  [[nodiscard]] bool inTransition() const noexcept { return inTransition_; }

  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return nullptr; }

 private:
  void SetInteractable(bool value);

  bool isOn_ = false;
  bool inTransition_ = false;
  float timeElapsed_ = 0.0f;
};

}  // namespace Ui::Framework
