/*
 * Builds the entities of a card table and answers questions about them: which moves exist, which
 * hidden card fits a pile, what lies under a screen point. The factories only attach components
 * and return the new entity. The move queries compare card keys with the last card recorded on
 * each pile, so they depend on that record being current. For picking, the hit returned by CastRay
 * is what HitEntities turns into entities.
 */
#include "rules/utils/GameExtensions.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "model/ContextsExtensions.h"
#include "model/generated/GameMatcher.h"
#include "presentation/types/ILinkable.h"
#include "rules/systems/UidGenerator.h"
#include "rules/utils/EcsCardUtils.h"

namespace Ecs::Utils {
namespace {

// Shared by the factories that are given a transform; the upper deck and the cards get their place
// differently.
void AddPlace(GameEntity& entity, const Core::Utils::TransformInfo& transform) {
  entity.AddPosition(transform.Position);
  entity.AddRotation(transform.Rotation);
}

}  // namespace

GameEntity* GameExtensions::CreateCamera(GameContext& context, const Core::Utils::TransformInfo& transform,
                                         const std::string& prefab) {
  GameEntity* entity = context.CreateEntity();
  entity->AddUid(UidGenerator::Next());
  entity->AddPrefab(prefab);
  AddPlace(*entity, transform);
  entity->isCamera(true);
  return entity;
}

GameEntity* GameExtensions::CreateTable(GameContext& context, std::int32_t textureIndex,
                                        const Core::Utils::TransformInfo& transform, const std::string& prefab) {
  GameEntity* entity = context.CreateEntity();
  entity->AddUid(UidGenerator::Next());
  AddPlace(*entity, transform);
  entity->AddTable(textureIndex);
  entity->AddPrefab(prefab);
  return entity;
}

GameEntity* GameExtensions::CreateDeck(GameContext& context, const Core::Utils::TransformInfo& transform) {
  GameEntity* entity = context.CreateEntity();
  entity->AddUid(UidGenerator::Next());
  AddPlace(*entity, transform);
  entity->isDeck(true);
  entity->AddPrefab("Deck");
  return entity;
}

GameEntity* GameExtensions::CreateUpperDeck(GameContext& context,
                                            const std::shared_ptr<Core::Models::TransformList>& points) {
  GameEntity* entity = context.CreateEntity();
  entity->AddUid(UidGenerator::Next());
  // No position, rotation or prefab here: the upper deck carries just the list of points it was
  // given.
  entity->AddUpperDeck(points);
  return entity;
}

GameEntity* GameExtensions::CreateStack(GameContext& context, const ::Utils::Uid& owner,
                                        const Core::Utils::TransformInfo& transform, std::int32_t cards) {
  GameEntity* entity = context.CreateEntity();
  entity->AddUid(UidGenerator::Next());
  entity->AddOwner(owner);
  AddPlace(*entity, transform);
  entity->isCardStack(true);
  // Records only how many cards the stack starts with; no card is created here.
  entity->AddCardStackStartCount(cards);
  entity->AddPrefab("Stack");
  return entity;
}

GameEntity* GameExtensions::CreateFoundation(GameContext& context, const ::Utils::Uid& owner,
                                             const Core::Utils::TransformInfo& transform, std::int32_t index) {
  GameEntity* entity = context.CreateEntity();
  entity->AddUid(UidGenerator::Next());
  entity->AddIndex(index);
  entity->AddOwner(owner);
  AddPlace(*entity, transform);
  entity->isFoundation(true);
  entity->AddPrefab("Foundation");
  return entity;
}

GameEntity* GameExtensions::CreateCard(GameContext& context, const Core::Cards::CardKey& key, const ::Utils::Uid& owner) {
  GameEntity* entity = context.CreateEntity();
  entity->AddUid(UidGenerator::Next());
  entity->AddOwner(owner);
  entity->AddCardKey(key);
  // A new card starts 1000 units below the origin and stays there until its position is replaced.
  // glm::quat takes w first, so the rotation is the identity.
  entity->AddPosition(glm::vec3(0.0F, -1000.0F, 0.0F));
  entity->AddRotation(glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  entity->AddPrefab("Card");
  return entity;
}

void GameExtensions::RequestNewRound(ActionContext& action) {
  action.CreateEntity()->AddGoNextStage(EGameStage::StartGame);
}

void GameExtensions::MarkDestroyed(Engine::Ecs::Group<GameEntity>& group, std::vector<GameEntity*>& buffer) {
  // The loop runs over a copy because setting Destroyed can take an entity out of groups that
  // exclude it, such as those queried below, and so change a group while it is walked. Clearing
  // afterwards drops the pointers but keeps the buffer's capacity for the next call.
  group.GetEntities(buffer);
  for (GameEntity* entity : buffer) entity->isDestroyed(true);
  buffer.clear();
}

bool GameExtensions::GetShuffleAvailable(GameContext& context) {
  const Engine::Ecs::Group<GameEntity>& stackCards = context.GetGroup(
      GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InStack()}).NoneOf({GameMatcher::Destroyed()}));
  // With no stack cards at all the answer is false.
  return std::any_of(stackCards.begin(), stackCards.end(), [](const GameEntity* card) { return card->isAvailable(); });
}

std::vector<Core::Utils::Hint> GameExtensions::GetAvailableMoves(GameContext& game, Engine::Ecs::Group<GameEntity>& cards,
                                                                 Engine::Ecs::Group<GameEntity>& stacks,
                                                                 Engine::Ecs::Group<GameEntity>& founds) {
  using Core::Cards::ECardRank;
  std::vector<Core::Utils::Hint> hints;
  for (GameEntity* x : cards) {
    // Cards in a foundation are never the ones to move, yet they still serve as targets in the
    // inner loop.
    if (!(x->isInStack() || x->isInUpperDeck()) || !x->isAvailable()) continue;
    const Core::Cards::CardKey key = x->cardKey()->Value;
    const ::Utils::Uid toPlay = x->uid()->Value;
    if (key.Rank == ECardRank::K) {
      // The order index is read only for a king in a stack; one from the upper deck passes without
      // it. With two empty stacks, a king at order index 3 gets two hints, one at index 0 gets
      // none.
      if (!(x->isInStack() && x->orderIndex()->Value == 0)) {
        for (GameEntity* stack : stacks) {
          if (!stack->hasLastCard()) hints.emplace_back(toPlay, stack->uid()->Value);
        }
      }
    } else if (key.Rank == ECardRank::A) {
      // An empty foundation has no top card for the later loop to find, so the hint names the
      // pile's own uid. Three empty foundations give an ace three hints.
      for (GameEntity* found : founds) {
        if (!found->hasLastCard()) hints.emplace_back(toPlay, found->uid()->Value);
      }
    }
    // Only a stack's last card may go onto a foundation: a card with others on it may not.
    bool lastOfItsStack = false;
    if (x->isInStack()) {
      // The match is by key, not by entity, so it relies on no two cards of a stack sharing a key.
      // A missing owner or an owner without a last card counts as not last.
      const GameEntity* owner = ContextsExtensions::GetEntityWithUid(game, x->owner()->Uid);
      lastOfItsStack = owner != nullptr && owner->hasLastCard() && owner->lastCard()->Value == key;
    }
    // This loop also meets x itself, so the rules in EcsCardUtils must refuse to place a card on
    // its own key.
    for (GameEntity* t : cards) {
      if (!t->isAvailable()) continue;
      const Core::Cards::CardKey target = t->cardKey()->Value;
      if (t->isInFoundation()) {
        // An upper deck card leaves lastOfItsStack false and is let through by its own test. The
        // target's place in the foundation is not checked here; the two keys alone decide.
        if ((lastOfItsStack || x->isInUpperDeck()) && EcsCardUtils::CanMoveToFoundation(key, target)) {
          hints.emplace_back(toPlay, t->uid()->Value);
        }
      } else if (t->isInStack()) {
        // A face-up card covered by others is no target, so the target must match its owner's last
        // card. Here the hint names the target card's uid, not the pile's.
        const GameEntity* owner = ContextsExtensions::GetEntityWithUid(game, t->owner()->Uid);
        const bool last = owner != nullptr && owner->hasLastCard() && owner->lastCard()->Value == target;
        if (last && EcsCardUtils::CanMoveToStack(key, target)) hints.emplace_back(toPlay, t->uid()->Value);
      }
    }
  }
  return hints;
}

bool GameExtensions::GetStickAvailabe(GameContext& context) {
  Engine::Ecs::Group<GameEntity>& stackCards = context.GetGroup(
      GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InStack()}).NoneOf({GameMatcher::Destroyed()}));
  Engine::Ecs::Group<GameEntity>& stacks =
      context.GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()}));
  Engine::Ecs::Group<GameEntity>& founds =
      context.GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}));
  // The groups hold face-up stack cards as well; GetStickCard does the filtering, so the offer and
  // the pick follow one rule.
  return GetStickCard(stackCards, stacks, founds) != nullptr;
}

GameEntity* GameExtensions::GetStickCard(Engine::Ecs::Group<GameEntity>& stackCards,
                                         Engine::Ecs::Group<GameEntity>& stacks,
                                         Engine::Ecs::Group<GameEntity>& founds) {
  using Core::Cards::ECardRank;
  for (GameEntity* found : founds) {
    for (GameEntity* card : stackCards) {
      if (card->isAvailable()) continue;
      const Core::Cards::CardKey key = card->cardKey()->Value;
      // An empty foundation takes only an ace, a filled one whatever follows its last card. How
      // many cards cover the hidden card is not considered. Say the group holds a hidden king,
      // then a hidden ace, and the first foundation is empty: the king fails the rank test and the
      // ace is returned.
      if (found->hasLastCard() ? EcsCardUtils::CanMoveToFoundation(key, found->lastCard()->Value) : key.Rank == ECardRank::A) {
        return card;
      }
    }
  }
  for (GameEntity* stack : stacks) {
    for (GameEntity* card : stackCards) {
      if (card->isAvailable()) continue;
      const Core::Cards::CardKey key = card->cardKey()->Value;
      // Reached only when no hidden card fits any foundation. An empty stack takes a king, so a
      // hidden king is found here even if an earlier card in the group fits a later stack.
      if (stack->hasLastCard() ? EcsCardUtils::CanMoveToStack(key, stack->lastCard()->Value) : key.Rank == ECardRank::K) {
        return card;
      }
    }
  }
  return nullptr;
}

std::optional<Engine::Core::RaycastHit> GameExtensions::CastRay(GameContext& context, const glm::vec2& screenPoint) {
  GameEntity* camera = context.cameraEntity();
  // The camera entity may lack its transform, or hold a null one, so each link is checked before
  // the next is followed.
  if (camera == nullptr || !camera->hasTransform() || camera->transform()->Value == nullptr) return std::nullopt;
  const Engine::Core::Camera* view = camera->transform()->Value->sceneObject().GetComponent<Engine::Core::Camera>();
  if (view == nullptr) return std::nullopt;
  const Engine::Core::Ray ray = view->ScreenPointToRay(glm::vec3(screenPoint.x, screenPoint.y, 0.0F));
  return view->engine().physics().Raycast(ray);
}

std::vector<GameEntity*> GameExtensions::HitEntities(GameContext& context, const Engine::Core::RaycastHit& hit) {
  std::vector<GameEntity*> entities;
  // A hit without an object and an object without a linkable view both give an empty list, so
  // callers need no check of their own before this call.
  if (hit.sceneObject == nullptr) return entities;
  const auto* view = hit.sceneObject->GetComponent<Views::Linkable::ILinkable>();
  if (view == nullptr) return entities;
  ContextsExtensions::GetEntitiesWithEngineInstanceId(context, view->EngineInstanceId()).CopyTo(entities);
  return entities;
}

}  // namespace Ecs::Utils
