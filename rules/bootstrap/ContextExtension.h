#pragma once

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/ecs/Matcher.h"
#include "rules/bootstrap/DestroyedCleaner.h"

namespace Ecs {

class ContextExtension {
 public:
  ContextExtension() = delete;

  // Binds the context's cleanup, made at once; the matcher is bound for that cleaner alone.
  template <class TContext, class TEntity>
  static void BindDestroyedCleanup(Engine::Di::DiContainer& container, const Engine::Ecs::Matcher& matcher) {
    using Cleaner = DestroyedCleaner<TContext, TEntity>;
    container.Bind<Engine::Ecs::Matcher>()
        .FromInstance(std::make_shared<Engine::Ecs::Matcher>(matcher))
        .template WhenInjectedInto<Cleaner>();
    container.BindInterfacesAndSelfTo<Cleaner>().AsSingle().NonLazy();
  }
};

}  // namespace Ecs
