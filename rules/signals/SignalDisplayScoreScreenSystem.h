#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/SignalContext.h"

namespace Ecs {

// Left from the trick-taking game: it consumes the score-screen notification and does nothing
// else. No install list names it, so it never runs in the solitaire.
class SignalDisplayScoreScreenSystem final : public Engine::Ecs::ReactiveSystem<SignalEntity> {
 public:
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<SignalContext>, std::shared_ptr<Engine::Di::SignalBus>>;

  SignalDisplayScoreScreenSystem(std::shared_ptr<SignalContext> signal, std::shared_ptr<Engine::Di::SignalBus> signalBus);
  using ReactiveSystem::Execute;

 private:
  static std::unique_ptr<Engine::Ecs::Collector<SignalEntity>> GetTrigger(SignalContext& context);
  bool Filter(SignalEntity* entity) override;
  void Execute(std::vector<SignalEntity*>& entities) override;

  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
};

}  // namespace Ecs
