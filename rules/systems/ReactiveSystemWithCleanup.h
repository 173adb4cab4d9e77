#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/ReactiveSystem.h"

namespace Ecs {

// A reactive system that destroys whatever it collects and accepts; a subclass gives only its
// trigger (passed in from a static GetTrigger) and its filter.
template <class TEntity>
class ReactiveSystemWithCleanup : public Engine::Ecs::ReactiveSystem<TEntity> {
 public:
  explicit ReactiveSystemWithCleanup(std::unique_ptr<Engine::Ecs::Collector<TEntity>> collector)
      : Engine::Ecs::ReactiveSystem<TEntity>(std::move(collector)) {}
  using Engine::Ecs::ReactiveSystem<TEntity>::Execute;

 protected:
  void Execute(std::vector<TEntity*>& entities) override {
    for (TEntity* entity : entities) entity->Destroy();
  }
};

}  // namespace Ecs
