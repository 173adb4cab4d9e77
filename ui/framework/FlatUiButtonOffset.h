#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TweenTargets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"

namespace Core::Utils::Ui {

// Press feedback: a pressed widget grows a little (0.1 s) and, when released, settles back to
// the scale it had when the behaviour started with a small overshoot. A press on a widget that
// is not interactable neither grows it nor arms the release; without a widget on the target
// every press counts. TWidget is the widget looked for on the target.
template <class TWidget>
class FlatUiPressOffset : public Engine::Core::Behaviour,
                          public Engine::Ui::IPointerDownHandler,
                          public Engine::Ui::IPointerUpHandler {
 public:
  static constexpr float OffsetDuration = 0.1f;

  // The transform that grows; the behaviour's own when unset.
  Engine::Core::Handle<Engine::Core::Transform> Target;

  void Awake() override {
    if (!Target) Target = transform();
    _widget = Target->sceneObject().template GetComponent<TWidget>();
  }
  void Start() override { _startLocalScale = Target ? Target->localScale() : Engine::Core::Vectors::One; }

  void OnPointerDown(Engine::Ui::PointerEventData&) override {
    if (_widget && !_widget->interactable()) return;
    Engine::Core::Transform* target = Target.Get();
    if (!target) return;
    _hasPressed = true;
    Engine::Tween::Scale(Engine::Core::TweenTargets::Of(*target), _startLocalScale + _offsetScale, OffsetDuration);
  }

  void OnPointerUp(Engine::Ui::PointerEventData&) override {
    if (!_hasPressed) return;
    _hasPressed = false;
    if (Engine::Core::Transform* target = Target.Get())
      Engine::Tween::Scale(Engine::Core::TweenTargets::Of(*target), _startLocalScale, OffsetDuration)
          ->SetEase(Engine::Tween::Ease::OutBack, 0.5f);
  }

  void OnDestroy() override {
    if (Engine::Core::Transform* target = Target.Get())
      Engine::Tween::Kill(Engine::Core::TweenTargets::Of(*target).get(), false);
  }

  [[nodiscard]] bool hasPressed() const noexcept { return _hasPressed; }

 private:
  Engine::Core::Vector3 _offsetScale{0.05f, 0.05f, 0.0f};
  Engine::Core::Vector3 _startLocalScale{1.0f};
  bool _hasPressed = false;
  Engine::Core::Handle<TWidget> _widget;
};

class FlatUiButtonOffset final : public FlatUiPressOffset<Engine::Ui::Button> {
 public:
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    auto copy = std::make_shared<FlatUiButtonOffset>();
    copy->Target = Target;
    return copy;
  }
};

class FlatUiToggleOffset final : public FlatUiPressOffset<Engine::Ui::Toggle> {
 public:
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    auto copy = std::make_shared<FlatUiToggleOffset>();
    copy->Target = Target;
    return copy;
  }
};

}  // namespace Core::Utils::Ui
