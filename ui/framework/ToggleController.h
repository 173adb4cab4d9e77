#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Ui::Framework {

// A second on/off switch script that no code drives: Switching() slides the knob to the other
// side while the background colour and the two icons blend over. Its progress value is shared
// by every instance, and each of the four blends of a frame advances it by speed times the
// frame time before it blends. As made, it is already switching, so it animates once to the
// other state after it starts.
class ToggleController : public Engine::Core::Behaviour {
 public:
  bool isOn = false;
  Engine::Core::Color onColorBg{0.3f, 0.8f, 0.4f, 1.0f};
  Engine::Core::Color offColorBg{0.8f, 0.8f, 0.8f, 1.0f};
  Engine::Core::Handle<Engine::Ui::Image> toggleBgImage;
  Engine::Core::Handle<Engine::Ui::RectTransform> toggle;
  Engine::Core::Handle<Engine::Core::SceneObject> handle;
  float handleOffset = 0.0f;
  // Each carries a canvas group.
  Engine::Core::Handle<Engine::Core::SceneObject> onIcon;
  Engine::Core::Handle<Engine::Core::SceneObject> offIcon;
  float speed = 1.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Switching() { switching_ = true; }

  [[nodiscard]] bool switching() const noexcept { return switching_; }
  [[nodiscard]] float onPosX() const noexcept { return onPosX_; }
  [[nodiscard]] float offPosX() const noexcept { return offPosX_; }
  // The progress shared by all instances.
  [[nodiscard]] static float& t() noexcept;

  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return nullptr; }

 private:
  // Advances the shared progress and blends from a to b by it.
  [[nodiscard]] float Step(float a, float b, float dt) const;

  Engine::Core::Handle<Engine::Ui::RectTransform> handleTransform_;
  float handleSize_ = 0.0f;
  float onPosX_ = 0.0f;
  float offPosX_ = 0.0f;
  bool switching_ = true;
};

}  // namespace Ui::Framework
