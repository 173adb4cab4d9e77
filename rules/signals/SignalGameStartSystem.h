#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/SignalContext.h"
#include "rules/installer/InstallAttribute.h"
#include "utils/IUiInitializable.h"

namespace Ecs {

// Initialises the user-interface controllers that need the game's entities. The notification is
// raised while the systems are initialised, so the controllers run in the first tick, once the
// score entity they show exists. It keeps no memory of having run: every notification
// initialises every controller again.
class SignalGameStartSystem final : public Engine::Ecs::ReactiveSystem<SignalEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Low, 2000,
                                                                 Installer::EFeatures::Initialization};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject =
      Engine::Di::Inject<std::shared_ptr<SignalContext>, std::vector<std::shared_ptr<::Utils::IUiInitializable>>>;

  SignalGameStartSystem(std::shared_ptr<SignalContext> signal,
                        std::vector<std::shared_ptr<::Utils::IUiInitializable>> uiInitializables);
  using ReactiveSystem::Execute;

 private:
  static std::unique_ptr<Engine::Ecs::Collector<SignalEntity>> GetTrigger(SignalContext& context);
  bool Filter(SignalEntity* entity) override;
  void Execute(std::vector<SignalEntity*>& entities) override;

  std::vector<std::shared_ptr<::Utils::IUiInitializable>> _uiInitializables;
};

}  // namespace Ecs
