#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "shell/data/IGameSettingsBase.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ecs {

// Draws one card from the deck onto the upper deck for each PlayDeck, counting the move; with the
// deck empty it asks for the upper deck to go back instead. One undo snapshot per batch. The card
// drawn is the first the in-deck group yields, so the draw order rests on the group's order. A card
// held meanwhile goes back first: the draw renumbers the upper deck under it.
class DeckPlaySystem final : public Engine::Ecs::ReactiveSystem<ActionEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 270,
                                                                 Installer::EFeatures::Gameplay};
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Shell::IGameSettingsBase>, std::shared_ptr<Shell::IPlayerSettingsService>>;

  DeckPlaySystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                 std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                 std::shared_ptr<Shell::IPlayerSettingsService> playerSettings);
  using ReactiveSystem::Execute;

 private:
  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Shell::IGameSettingsBase> _gameSettings;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  Engine::Ecs::Group<GameEntity>* _cardsInDeck;
  Engine::Ecs::Group<GameEntity>* _cardInUpperDeck;
  std::vector<GameEntity*> _buffer;
};

}  // namespace Ecs
