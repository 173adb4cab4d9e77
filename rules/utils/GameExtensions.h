#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ray.h"
#include "engine/ecs/Group.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "presentation/types/Hint.h"
#include "presentation/types/TableSettings.h"
#include "presentation/types/TransformInfo.h"
#include "rules/cards/CardKey.h"
#include "shell/types/Uid.h"

namespace Ecs::Utils {

// The factories of the table's entities. Each takes its uid from the generator and adds its
// components in a fixed order; the piles must be made in the same order at every scene start,
// since saved tables name the owner piles by uid. The callers set Instantiate on the entities that
// get a scene object.
class GameExtensions {
 public:
  GameExtensions() = delete;

  static GameEntity* CreateCamera(GameContext& context, const Core::Utils::TransformInfo& transform,
                                  const std::string& prefab);
  static GameEntity* CreateTable(GameContext& context, std::int32_t textureIndex,
                                 const Core::Utils::TransformInfo& transform, const std::string& prefab);
  static GameEntity* CreateDeck(GameContext& context, const Core::Utils::TransformInfo& transform);
  static GameEntity* CreateUpperDeck(GameContext& context, const std::shared_ptr<Core::Models::TransformList>& points);
  static GameEntity* CreateStack(GameContext& context, const ::Utils::Uid& owner,
                                 const Core::Utils::TransformInfo& transform, std::int32_t cards);
  static GameEntity* CreateFoundation(GameContext& context, const ::Utils::Uid& owner,
                                      const Core::Utils::TransformInfo& transform, std::int32_t index);
  static GameEntity* CreateCard(GameContext& context, const Core::Cards::CardKey& key, const ::Utils::Uid& owner);

  // Asks for a new round: GoNextStage(StartGame), which makes the round's cards in the next frame.
  static void RequestNewRound(ActionContext& action);
  // Marks every entity of the group Destroyed, through the caller's reusable buffer.
  static void MarkDestroyed(Engine::Ecs::Group<GameEntity>& group, std::vector<GameEntity*>& buffer);
  // Whether the shuffle is offered: some stack card lies face up and can be played. It does not
  // look for hidden cards, so a table whose stacks hide nothing still offers it.
  [[nodiscard]] static bool GetShuffleAvailable(GameContext& context);
  // Every move the rules allow now, by the card to play in the card group's order: a card's moves
  // to empty piles first, then its moves onto foundation tops and stack tops in the card group's
  // order. A face-up card with cards on it goes onto stack tops only; a king already at the bottom
  // of its stack is not offered an empty stack.
  [[nodiscard]] static std::vector<Core::Utils::Hint> GetAvailableMoves(GameContext& game,
                                                                       Engine::Ecs::Group<GameEntity>& cards,
                                                                       Engine::Ecs::Group<GameEntity>& stacks,
                                                                       Engine::Ecs::Group<GameEntity>& founds);
  // Whether the magic stick finds a hidden card to play.
  [[nodiscard]] static bool GetStickAvailabe(GameContext& context);
  // The hidden stack card the magic stick plays: the first pile, foundations before stacks, that a
  // hidden card fits decides, and among the cards that fit it the first of the stack-card group.
  // None when no hidden card fits anywhere.
  [[nodiscard]] static GameEntity* GetStickCard(Engine::Ecs::Group<GameEntity>& stackCards,
                                                Engine::Ecs::Group<GameEntity>& stacks,
                                                Engine::Ecs::Group<GameEntity>& founds);

  // The nearest hit of the ray that the camera casts through a screen point, on the default raycast
  // layers and without a distance limit; none when nothing is hit or the camera has no view yet.
  [[nodiscard]] static std::optional<Engine::Core::RaycastHit> CastRay(GameContext& context, const glm::vec2& screenPoint);
  // The entities linked to the view of the hit object, in the order the engine-instance index
  // yields them; none when the object has no linkable view.
  [[nodiscard]] static std::vector<GameEntity*> HitEntities(GameContext& context, const Engine::Core::RaycastHit& hit);
};

}  // namespace Ecs::Utils
