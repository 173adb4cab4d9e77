/*
 * Answers each winner signal by consuming it and asking, over the signal bus, for the
 * winner-or-looser window on the local layer.
 */
#include "rules/signals/SignalDisplayWinnerSystem.h"

#include "model/generated/SignalMatcher.h"
#include "ui/framework/GameWindows.h"
#include "ui/framework/SignalExtensions.h"

namespace Ecs {

SignalDisplayWinnerSystem::SignalDisplayWinnerSystem(std::shared_ptr<SignalContext> signal,
                                                     std::shared_ptr<Engine::Di::SignalBus> signalBus)
    : ReactiveSystem(GetTrigger(*signal)), _signalBus(std::move(signalBus)) {}

std::unique_ptr<Engine::Ecs::Collector<SignalEntity>> SignalDisplayWinnerSystem::GetTrigger(SignalContext& context) {
  return context.CreateCollector(SignalMatcher::SignalDisplayWinner());
}

// Signals already marked Destroyed are skipped, so one notification does not open the window
// again.
bool SignalDisplayWinnerSystem::Filter(SignalEntity* entity) {
  return entity->isSignalDisplayWinner() && !entity->isDestroyed();
}

void SignalDisplayWinnerSystem::Execute(std::vector<SignalEntity*>& entities) {
  for (SignalEntity* signal : entities) {
    // Marked before the window is requested, so the signal already counts as consumed during
    // whatever OpenWindow sets off.
    signal->isDestroyed(true);
    Ui::Framework::SignalExtensions::OpenWindow<Ui::Windows::WinnerOrLooserWindow>(*_signalBus,
                                                                                   Ui::Framework::EWindowLayer::Local);
  }
}

}  // namespace Ecs
