#pragma once

#include <memory>

#include "engine/di/Contracts.h"
#include "engine/ecs/ISystem.h"
#include "model/generated/SignalContext.h"
#include "rules/bootstrap/ITestScoreScreenModeOnly.h"

namespace Ecs {

// Raises the score-screen notification at start-up, for trying the score screen on its own. It is
// marked for the test-score-screen match mode, but no install list names it.
class TestScoreScreenDisplayScoreScreenSystem final : public Engine::Ecs::IInitializeSystem,
                                                      public Ecs::ITestScoreScreenModeOnly {
 public:
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IInitializeSystem, Ecs::ITestScoreScreenModeOnly>;
  using Inject = Engine::Di::Inject<std::shared_ptr<SignalContext>>;

  explicit TestScoreScreenDisplayScoreScreenSystem(std::shared_ptr<SignalContext> signal);

  void Initialize() override;

 private:
  std::shared_ptr<SignalContext> _signal;
};

}  // namespace Ecs
