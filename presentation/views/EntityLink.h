#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/ecs/Fwd.h"

namespace Ecs::Views {

// The link of a scene object to the entity it shows: holds the entity and keeps a retain on it
// from Link until Unlink, so the entity's memory is not reused while the object points at it.
// A copied object is linked to nothing. The view that made the link ends it; the link's own end
// does not touch the entity, which may be gone with its context by then.
class EntityLink final : public Engine::Core::Component {
 public:
  EntityLink() = default;
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return std::make_shared<EntityLink>(); }

  // Throws when already linked: a link holds one entity.
  void Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context);
  void Unlink() noexcept;

  [[nodiscard]] Engine::Ecs::Entity* entity() const noexcept { return _entity; }
  [[nodiscard]] const Engine::Ecs::ContextInfo* context() const noexcept { return _context; }

 private:
  Engine::Ecs::Entity* _entity = nullptr;
  const Engine::Ecs::ContextInfo* _context = nullptr;
};

}  // namespace Ecs::Views
