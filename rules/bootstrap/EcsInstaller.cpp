/*
 * Wires the shared contexts, the systems of the current match mode, the event systems, the
 * cleaners and the bootstrap into one container. Inject has to run before InstallBindings, which
 * asks the service stored there for the mode. One pointer to the shared root backs the root and
 * context bindings alike.
 */
#include "rules/bootstrap/EcsInstaller.h"

#include "model/Contexts.h"
#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "model/generated/InputMatcher.h"
#include "model/generated/SignalMatcher.h"
#include "presentation/events/GameEventSystems.h"
#include "rules/bootstrap/ContextExtension.h"
#include "rules/bootstrap/MainBootstrap.h"
#include "rules/installer/EcsClientInstaller.h"

namespace Ecs {
namespace {

// The shared root lives for the whole run; the container only hands it out.
std::shared_ptr<Contexts> SharedContexts() {
  // The empty deleter keeps the last shared_ptr from deleting a root that it does not own.
  return std::shared_ptr<Contexts>(&Contexts::sharedInstance(), [](Contexts*) {});
}

// Uses the aliasing constructor: the pointer leads to the context but shares the root pointer's
// count, so releasing it never deletes the context by itself.
template <class TContext>
void BindContext(Engine::Di::DiContainer& container, const std::shared_ptr<Contexts>& contexts, TContext& context) {
  container.Bind<TContext>().FromInstance(std::shared_ptr<TContext>(contexts, &context)).AsSingle();
}

}  // namespace

void EcsInstaller::Inject(Engine::Di::DiContainer& container) {
  _matchModeService = container.Resolve<IMatchModeService>();
}

void EcsInstaller::InstallBindings() {
  Engine::Di::DiContainer& container = Container();
  // lock() gives null when no shared_ptr owns the installer, and the binding is then skipped,
  // where shared_from_this would throw.
  if (auto self = weak_from_this().lock()) {
    container.Bind<Engine::Rx::IDisposable>().FromInstance(self).AsTransient();
  }
  const std::shared_ptr<Contexts> contexts = SharedContexts();
  container.Bind<Contexts>().FromInstance(contexts).WithId(_name);
  BindContext(container, contexts, contexts->action());
  BindContext(container, contexts, contexts->game());
  BindContext(container, contexts, contexts->input());
  BindContext(container, contexts, contexts->signal());

  // The mode is read once, here; a later SetMode does not change the mode this install was given.
  Generated::Installer::EcsClientInstaller::Install(container, _matchModeService->CurrentMode(), false);

  // The views hear of the frame's changes after the last game system and before the entities
  // marked Destroyed are gone.
  container.Bind<Contexts>().FromInstance(contexts).WhenInjectedInto<GameEventSystems>();
  container.BindInterfacesAndSelfTo<GameEventSystems>().AsSingle();

  // Each call names a different DestroyedCleaner type, so the four matchers, each bound for its
  // own cleaner, do not collide.
  ContextExtension::BindDestroyedCleanup<GameContext, GameEntity>(container, GameMatcher::Destroyed());
  ContextExtension::BindDestroyedCleanup<InputContext, InputEntity>(container, InputMatcher::Destroyed());
  ContextExtension::BindDestroyedCleanup<ActionContext, ActionEntity>(container, ActionMatcher::Destroyed());
  ContextExtension::BindDestroyedCleanup<SignalContext, SignalEntity>(container, SignalMatcher::Destroyed());

  // The first Contexts binding carries an id, while MainBootstrap asks for Contexts without one,
  // hence this binding for it alone. WithArguments supplies the name for its string parameter.
  container.Bind<Contexts>().FromInstance(contexts).WhenInjectedInto<MainBootstrap>();
  container.BindInterfacesTo<MainBootstrap>().AsSingle().WithArguments(_name).NonLazy();
}

}  // namespace Ecs
