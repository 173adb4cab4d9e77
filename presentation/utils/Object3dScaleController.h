#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Core::Utils {

// Sets its object's depth and a root's scale from the screen's shape once, when the object is
// made, so that a scene fits tall phones and tablets alike.
class Object3dScaleController final : public Engine::Core::Behaviour {
 public:
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<Object3dScaleController>(*this);
  }
  void Awake() override { SetScaleAndPosPoints(); }

  bool side = false;
  Engine::Core::Handle<Engine::Core::Transform> rootScale;

 private:
  void SetScaleAndPosPoints();
};

}  // namespace Core::Utils
