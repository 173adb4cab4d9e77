/*
 * Pairs one Retain with one Release around the stored entity pointer.
 */
#include "presentation/views/EntityLink.h"

#include <stdexcept>

#include "engine/ecs/Entity.h"

namespace Ecs::Views {

void EntityLink::Link(Engine::Ecs::Entity& entity, const Engine::Ecs::ContextInfo& context) {
  if (_entity != nullptr) {
    throw std::logic_error("[EntityLink] The object is already linked to " + _entity->ToString());
  }
  // Retained before it is stored, so a throw here leaves the link empty.
  entity.Retain(this);
  _entity = &entity;
  _context = &context;
}

void EntityLink::Unlink() noexcept {
  if (_entity == nullptr) return;
  Engine::Ecs::Entity* entity = _entity;
  // Cleared before Release, so whatever that sets off finds the link already empty.
  _entity = nullptr;
  _context = nullptr;
  entity->Release(this);
}

}  // namespace Ecs::Views
