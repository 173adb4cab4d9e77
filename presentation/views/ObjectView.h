#pragma once

#include "presentation/views/LinkableView.h"

namespace Ecs::Views {

// A view placed where its entity is: binding adds the entity's Transform component (this view's
// transform) and shows the entity's position and rotation at once; later positions are followed
// (in world space) when the event systems run. The rotation is applied only at binding: from then
// on the view's rotation is its own (a card's flip tween owns it), so the view does not listen for
// it.
class ObjectView : public LinkableView, public IPositionListener, public IRotationListener {
 public:
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
    return std::make_shared<ObjectView>(*this);
  }

  void Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) override;
  void OnPosition(GameEntity* entity, const glm::vec3& value) override;
  void OnRotation(GameEntity* entity, const glm::quat& value) override;
};

}  // namespace Ecs::Views
