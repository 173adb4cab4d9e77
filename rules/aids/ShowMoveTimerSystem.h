#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "analytics/IFirebaseHandler.h"
#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "presentation/types/Hint.h"
#include "rules/installer/InstallAttribute.h"
#include "shell/types/Uid.h"

namespace Ecs {

// The idle highlight. When the idle timer runs out (ShowMove true) the card of the first useful open
// move glows, or a face-down deck card when no move is useful; a move is useless when it only swaps
// the card onto another card of the rank it already lies on. The next touch (ShowMove false) puts
// the light out and, when the player has gone on to play the lit card, reports it. The lit card is
// kept by uid and forgotten when a lookup finds nothing, so a restart never leaves it pointing at a
// destroyed card.
class ShowMoveTimerSystem final : public Engine::Ecs::ReactiveSystem<ActionEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 525,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Analytics::IFirebaseHandler>>;

  ShowMoveTimerSystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                      std::shared_ptr<Analytics::IFirebaseHandler> firebaseHandler);
  using ReactiveSystem::Execute;

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;
  // Lights a face-down deck card, if the deck holds one.
  void SetViewDeck();
  // Moves the light to the card.
  void Light(GameEntity& card);
  // The lit card while it still lives; forgets it when the lookup finds nothing.
  [[nodiscard]] GameEntity* ActiveOutline();
  // A move that puts the card onto the rank it already lies on, somewhere on the table, gains nothing.
  [[nodiscard]] bool Useless(GameEntity& play, GameEntity& moveTo);

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Analytics::IFirebaseHandler> _firebaseHandler;
  Engine::Ecs::Group<GameEntity>* _cards;
  Engine::Ecs::Group<GameEntity>* _stacks;
  Engine::Ecs::Group<GameEntity>* _founds;
  std::optional<::Utils::Uid> _activeOutline;
  std::vector<Core::Utils::Hint> _hints;
};

}  // namespace Ecs
