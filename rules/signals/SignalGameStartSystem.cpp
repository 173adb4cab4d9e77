/*
 * Runs the injected controllers, in the order of their list, for each game-start signal that is
 * still live.
 */
#include "rules/signals/SignalGameStartSystem.h"

#include "model/generated/SignalMatcher.h"

namespace Ecs {

SignalGameStartSystem::SignalGameStartSystem(std::shared_ptr<SignalContext> signal,
                                             std::vector<std::shared_ptr<::Utils::IUiInitializable>> uiInitializables)
    : ReactiveSystem(GetTrigger(*signal)), _uiInitializables(std::move(uiInitializables)) {}

std::unique_ptr<Engine::Ecs::Collector<SignalEntity>> SignalGameStartSystem::GetTrigger(SignalContext& context) {
  return context.CreateCollector(SignalMatcher::SignalGameStart());
}

bool SignalGameStartSystem::Filter(SignalEntity* entity) {
  return entity->isSignalGameStart() && !entity->isDestroyed();
}

void SignalGameStartSystem::Execute(std::vector<SignalEntity*>& entities) {
  for (SignalEntity* signal : entities) {
    // Consumed before the controllers run, so they already see the signal as spent.
    signal->isDestroyed(true);
    // Nested in the signal loop: two signals in one batch and three controllers make six
    // Initialize calls.
    for (const auto& controller : _uiInitializables) controller->Initialize();
  }
}

}  // namespace Ecs
