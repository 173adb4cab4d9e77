#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "ui/windows/hud/ITouchpadViewController.h"

namespace Ecs {

// From the trick game: opens the touch surface while the player's gamer is the one to play. It is
// installed and runs, but no solitaire entity is a gamer, so nothing passes its filter.
class ChangePlayingForPlayerGamerSystem final : public Engine::Ecs::ReactiveSystem<GameEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 285,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<GameContext>, std::shared_ptr<Ui::Windows::ITouchpadViewController>>;

  ChangePlayingForPlayerGamerSystem(std::shared_ptr<GameContext> game,
                                    std::shared_ptr<Ui::Windows::ITouchpadViewController> touchpadViewController);
  using ReactiveSystem::Execute;

 private:
  static std::unique_ptr<Engine::Ecs::Collector<GameEntity>> GetTrigger(GameContext& context);
  bool Filter(GameEntity* entity) override;
  void Execute(std::vector<GameEntity*>& entities) override;

  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Ui::Windows::ITouchpadViewController> _touchpadViewController;
};

}  // namespace Ecs
