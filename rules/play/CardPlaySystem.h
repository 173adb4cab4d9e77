#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/di/Contracts.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ReactiveSystem.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "rules/installer/InstallAttribute.h"
#include "shell/data/IGameSettingsBase.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ecs {

// Carries out a move of the Playing card. A target that is the card itself is a tap: the card looks
// for a place of its own, foundations first. Any other target is a drop onto that pile. A legal
// move gives the card its new pile, order and place, turns up the card it uncovers, counts the move
// and asks for an undo snapshot; a refused drop sends the card back to where it rests.
class CardPlaySystem final : public Engine::Ecs::ReactiveSystem<ActionEntity> {
 public:
  static constexpr Installer::InstallClientAttribute InstallMark{Installer::ExecutionPriority::Normal, 300,
                                                                 Installer::EFeatures::Gameplay};
  static constexpr int UncoverScore = 15;
  using Contracts = Engine::Di::Contracts<Engine::Ecs::ISystem, Engine::Ecs::IExecuteSystem, Engine::Ecs::IReactiveSystem>;
  using Inject = Engine::Di::Inject<std::shared_ptr<ActionContext>, std::shared_ptr<GameContext>,
                                    std::shared_ptr<Shell::IGameSettingsBase>, std::shared_ptr<Shell::IPlayerSettingsService>>;

  CardPlaySystem(std::shared_ptr<ActionContext> action, std::shared_ptr<GameContext> game,
                 std::shared_ptr<Shell::IGameSettingsBase> gameSettings,
                 std::shared_ptr<Shell::IPlayerSettingsService> playerSettings);
  using ReactiveSystem::Execute;

  void CardPlay(GameEntity& playedCard, GameEntity& target, bool show);

 private:
  // Where a legal move puts the card.
  struct Destination {
    GameEntity* pile;
    int orderIndex;
    glm::vec3 place;
  };

  static std::unique_ptr<Engine::Ecs::Collector<ActionEntity>> GetTrigger(ActionContext& context);
  bool Filter(ActionEntity* entity) override;
  void Execute(std::vector<ActionEntity*>& entities) override;
  void Tap(GameEntity& playedCard, bool show);
  void Drop(GameEntity& playedCard, GameEntity& target, bool show);
  void DropOnStack(GameEntity& playedCard, GameEntity& stack, bool show);
  void DropOnFoundation(GameEntity& playedCard, GameEntity& foundation, bool show);
  [[nodiscard]] Destination OnTop(GameEntity& pile, bool stack);
  void Commit(GameEntity& playedCard, const Destination& destination, bool show, bool lerp);
  void LeavePile(GameEntity& playedCard);
  void Back(GameEntity& playedCard);
  [[nodiscard]] bool horiz() const;

  std::shared_ptr<ActionContext> _action;
  std::shared_ptr<GameContext> _game;
  std::shared_ptr<Shell::IGameSettingsBase> _gameSettings;
  std::shared_ptr<Shell::IPlayerSettingsService> _playerSettings;
  Engine::Ecs::Group<GameEntity>* _cards;
  Engine::Ecs::Group<GameEntity>* _stacks;
  Engine::Ecs::Group<GameEntity>* _childCards;
  Engine::Ecs::Group<GameEntity>* _foundations;
  std::vector<GameEntity*> _buffer;
};

}  // namespace Ecs
