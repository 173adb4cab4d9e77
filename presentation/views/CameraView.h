#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "presentation/views/ObjectView.h"

namespace Ecs::Views {

// The camera entity's view: carries the engine camera through which the pointer systems cast
// their screen-point rays. The camera is read once, when the object wakes.
class CameraView final : public ObjectView {
 public:
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<CameraView>(*this);
  }
  void Awake() override {
    ObjectView::Awake();
    _cachedCamera = sceneObject().GetComponent<Engine::Core::Camera>();
  }
  [[nodiscard]] Engine::Core::Camera* Camera() const noexcept { return _cachedCamera.Get(); }

 private:
  Engine::Core::Handle<Engine::Core::Camera> _cachedCamera;
};

}  // namespace Ecs::Views
