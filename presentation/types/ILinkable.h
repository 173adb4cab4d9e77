#pragma once

#include "engine/ecs/Fwd.h"
#include "presentation/types/EngineTransform.h"

namespace Ecs::Views::Linkable {

// A scene view bound one-to-one to an entity: what the Link component of a Game entity holds.
// Entities hold views by plain pointer; the scene owns them. The views are completed with the
// table presentation.
class ILinkable {
 public:
  virtual ~ILinkable() = default;

  [[nodiscard]] virtual int Hash() const = 0;
  [[nodiscard]] virtual Engine::Core::Transform* Transform() const = 0;
  [[nodiscard]] virtual int EngineInstanceId() const = 0;
  // Binds the view to an entity of a context. The framework has no context interface that is not
  // tied to an entity class, so the context is given by its description.
  virtual void Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) = 0;
};

}  // namespace Ecs::Views::Linkable
