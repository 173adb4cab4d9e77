#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Matcher.h"

namespace Ecs {

// The cleanup of one context: destroys every entity marked Destroyed, at the late tick. It walks a
// copy of the group, since each destruction takes the entity out of it.
template <class TContext, class TEntity>
class DestroyedCleaner final : public Engine::Ecs::ICleanupSystem {
 public:
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::ICleanupSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<TContext>, Engine::Ecs::Matcher>;

  DestroyedCleaner(std::shared_ptr<TContext> context, Engine::Ecs::Matcher matcher)
      : _context(std::move(context)), _group(&_context->GetGroup(matcher)) {}

  void Cleanup() override {
    _group->GetEntities(_list);
    for (TEntity* entity : _list) entity->Destroy();
    _list.clear();
  }

 private:
  std::shared_ptr<TContext> _context;
  Engine::Ecs::Group<TEntity>* _group;
  std::vector<TEntity*> _list;
};

}  // namespace Ecs
