/*
 * Collects score-screen signals and marks each one Destroyed, so a notification ends here.
 */
#include "rules/signals/SignalDisplayScoreScreenSystem.h"

#include "model/generated/SignalMatcher.h"

namespace Ecs {

SignalDisplayScoreScreenSystem::SignalDisplayScoreScreenSystem(std::shared_ptr<SignalContext> signal,
                                                               std::shared_ptr<Engine::Di::SignalBus> signalBus)
    : ReactiveSystem(GetTrigger(*signal)), _signalBus(std::move(signalBus)) {}

std::unique_ptr<Engine::Ecs::Collector<SignalEntity>> SignalDisplayScoreScreenSystem::GetTrigger(SignalContext& context) {
  return context.CreateCollector(SignalMatcher::SignalDisplayScoreScreen());
}

// A signal that something else has already marked Destroyed counts as consumed and is passed over.
bool SignalDisplayScoreScreenSystem::Filter(SignalEntity* entity) {
  return entity->isSignalDisplayScoreScreen() && !entity->isDestroyed();
}

void SignalDisplayScoreScreenSystem::Execute(std::vector<SignalEntity*>& entities) {
  // Sets the same flag the filter tests, so a signal collected again would not get through.
  for (SignalEntity* signal : entities) signal->isDestroyed(true);
}

}  // namespace Ecs
