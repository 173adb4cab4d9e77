#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/di/Contracts.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "engine/rx/Disposable.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "model/generated/InputContext.h"
#include "rules/installer/InstallAttribute.h"
#include "shell/data/IGameSettingsBase.h"

namespace Ecs {

// A touch going down: picks up the touched card, with the cards above it in a stack; draws from the
// deck when the deck is touched; opens or closes the in-game menu on the bare table. Every touch
// that hits something stops a running hint and restarts the idle count of the move highlight.
class PointerDownSystem final : public Engine::Ecs::ReactiveSystem<InputEntity>, public Engine::Rx::IDisposable {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 240,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem,
                                          Engine::Rx::IDisposable>;
  using Inject = Engine::Di::Inject<std::shared_ptr<InputContext>, std::shared_ptr<Engine::Di::SignalBus>,
                                    std::shared_ptr<GameContext>, std::shared_ptr<ActionContext>,
                                    std::shared_ptr<Shell::IGameSettingsBase>>;

  PointerDownSystem(std::shared_ptr<InputContext> input, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                    std::shared_ptr<GameContext> game, std::shared_ptr<ActionContext> action,
                    std::shared_ptr<Shell::IGameSettingsBase> gameSettings);
  ~PointerDownSystem() override;
  using ReactiveSystem::Execute;

  void ProcessAction(const glm::vec3& actionPos);
  void CreateShower();
  void Dispose() override { _disposable->Dispose(); }

 private:
  static std::unique_ptr<Engine::Ecs::Collector<InputEntity>> GetTrigger(InputContext& context);
  bool Filter(InputEntity* entity) override;
  void Execute(std::vector<InputEntity*>& entities) override;
  void PickUp(GameEntity& card);

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Engine::Di::SignalBus> _signalBus;
  std::shared_ptr<ActionContext> _action;
  Engine::Ecs::Group<GameEntity>* _cards;
  Engine::Rx::DisposablePtr _disposable;
  int _timeForHelp;
};

}  // namespace Ecs
