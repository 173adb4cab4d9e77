/*
 * Registers the card animation service and its pools through lambdas that resolve what they need
 * only when they run. For a pool item, Make instantiates the card set's template under a group
 * object and hands back its animator; the service's factory passes in both pools together with the
 * two frame counts.
 */
#include "presentation/animation/CardAnimationInstaller.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/PoolBinding.h"
#include "presentation/animation/CardAnimationAnimationService.h"

namespace Game::Services::CardAnimation {
namespace {

using Animators::Deal4CardsAnimator;
using Animators::SpadeBreakAnimator;

// A new instance of the template under the group, as its animator behaviour. A template without
// that behaviour is a fault of the card set.
template <class TAnimator>
std::shared_ptr<TAnimator> Make(Engine::Core::Engine& engine, const std::string& templateName,
                                const Engine::Core::Handle<Engine::Core::Transform>& group) {
  auto& object = engine.Instantiate(templateName, Engine::Core::Vectors::Zero,
                                    Engine::Core::Quaternion(1.0F, 0.0F, 0.0F, 0.0F), group.Get());
  auto* animator = object.GetComponent<TAnimator>();
  if (animator == nullptr) throw std::runtime_error("[CardAnimationInstaller] The template " + templateName + " has no animator");
  // shared_from_this shares ownership with the object's existing owner, where a new shared_ptr
  // around the raw pointer would delete it a second time. The cast holds because GetComponent has
  // just found this type.
  return std::static_pointer_cast<TAnimator>(animator->shared_from_this());
}

}  // namespace

void CardAnimationInstaller::Install(Engine::Di::DiContainer& container, Engine::Core::Engine& engine) {
  // One instance must serve all callers, since ClearDealCards can return only the animators that
  // its own instance spawned.
  container.Bind<ICardAnimationService, Engine::Rx::IDisposable>()
      .FromMethod([](Engine::Di::DiContainer& c) {
        return std::make_shared<Impl::CardAnimationAnimationService>(
            DealCardsFrameBetween, SpadesBreakDelay, c.Resolve<Shell::ICardsBase>(), c.Resolve<Shell::IPlayerSettingsService>(),
            c.Resolve<Deal4CardsAnimator::Pool>(), c.Resolve<SpadeBreakAnimator::Pool>());
      })
      .AsSingle();
  // The pool lambdas outlive this call, so they copy a pointer; the engine must stay alive as long
  // as they may run.
  Engine::Core::Engine* owner = &engine;
  Engine::Di::BindMemoryPool<Deal4CardsAnimator, Deal4CardsAnimator::Pool>(
      container, DealPoolSize, [owner, group = Engine::Core::Handle<Engine::Core::Transform>()](Engine::Di::DiContainer& c) mutable {
        // Made with the first item and kept in the mutable lambda, so later items join the same
        // group.
        if (!group) group = owner->CreateObject("DeaCardsPool").transform();
        return Make<Deal4CardsAnimator>(*owner, c.Resolve<Shell::ICardsBase>()->DealCardsPrefab(), group);
      });
  Engine::Di::BindMemoryPool<SpadeBreakAnimator, SpadeBreakAnimator::Pool>(
      container, BreakPoolSize, [owner, group = Engine::Core::Handle<Engine::Core::Transform>()](Engine::Di::DiContainer& c) mutable {
        if (!group) group = owner->CreateObject("SpadeBreakPool").transform();
        return Make<SpadeBreakAnimator>(*owner, c.Resolve<Shell::ICardsBase>()->SpadeBreakPrefab(), group);
      });
}

}  // namespace Game::Services::CardAnimation
