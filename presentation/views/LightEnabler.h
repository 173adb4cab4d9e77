#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/rx/Disposable.h"

namespace Ecs::Views {

// Switches a light rig on when the scene starts: the rig is authored off so that it does not
// light the scene while the scene is being built.
class LightEnabler final : public Engine::Core::Behaviour, public Engine::Rx::IDisposable {
 public:
  LightEnabler() : _disposable(Engine::Rx::Disposable::Empty()) {}
  LightEnabler(const LightEnabler& other)
      : Behaviour(other), lightRoot(other.lightRoot), _disposable(Engine::Rx::Disposable::Empty()) {}
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<LightEnabler>(*this);
  }

  void Start() override {
    if (auto* root = lightRoot.Get()) root->SetActive(true);
  }
  void Dispose() override { _disposable->Dispose(); }

  Engine::Core::Handle<Engine::Core::SceneObject> lightRoot;

 private:
  Engine::Rx::DisposablePtr _disposable;
};

}  // namespace Ecs::Views
