/*
 * Declares the system that steers the held card while the pointer moves, fed by Drag input and
 * working on the cards marked Playing.
 */
#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/GameContext.h"
#include "model/generated/InputContext.h"
#include "rules/installer/InstallAttribute.h"

namespace Ecs {

// Makes the card in hand follow the pointer, LiftHeight above the touched point; the cards it
// carries ride on its transform.
class DragSystem final : public Engine::Ecs::ReactiveSystem<InputEntity> {
 public:
  // PointerDownSystem, which sets the Playing mark looked for here, has the same priority with
  // 240.
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 241,
                                                                 Installer::EFeatures::Gameplay};
  // Added to the y of the point hit, in world units.
  static constexpr float LiftHeight = 10.0F;
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<InputContext>, std::shared_ptr<GameContext>>;

  DragSystem(std::shared_ptr<InputContext> input, std::shared_ptr<GameContext> game);
  using ReactiveSystem::Execute;

  // Takes a screen point, of which x and y are used; does nothing when the ray hits nothing or no
  // card is Playing.
  void ProcessAction(const glm::vec3& actionPos);

 private:
  static std::unique_ptr<Engine::Ecs::Collector<InputEntity>> GetTrigger(InputContext& context);
  bool Filter(InputEntity* entity) override;
  void Execute(std::vector<InputEntity*>& entities) override;

  std::shared_ptr<GameContext> _game;
  // Riders are marked Dragged but not Playing by the pick-up, so they get no target of their own
  // from this system.
  Engine::Ecs::Group<GameEntity>* _playingCards;
  // Holds the group's cards during one ProcessAction call and is emptied at its end.
  std::vector<GameEntity*> _buffer;
};

}  // namespace Ecs
