#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ecs/Group.h"
#include "engine/tween/Tween.h"
#include "model/generated/GameContext.h"
#include "rules/cards/CardKey.h"
#include "rules/cards/ECardSuit.h"
#include "shell/save/CardSaveState.h"
#include "shell/save/CardSaveValues.h"
#include "shell/save/ISaverGameService.h"
#include "shell/types/Uid.h"

namespace Ecs::Utils {

// Card functions shared by several systems.
class EcsCardUtils {
 public:
  EcsCardUtils() = delete;

  // Clears InFoundation, InStack and InDeck, then, unless the card lies on the upper deck, sets the
  // one that matches the kind of its owner pile.
  static void SetOwnerFlag(GameEntity& card, GameContext& context, const ::Utils::Uid& owner);

  // The first record with the key, in the records' order; none when no record has it.
  [[nodiscard]] static const Shell::CardSaveValues* SaveValues(const Core::Cards::CardKey& key,
                                                               const std::vector<Shell::CardSaveValues>& values);

  // Why a saved table cannot be restored onto the piles of the context, or none when it can: every
  // record is checked before any entity is touched, so a table the rules once wrote badly (an empty
  // list, a stack whose last card is no card of its own) is never half restored.
  [[nodiscard]] static std::optional<std::string> ValidateSaveState(GameContext& context,
                                                                    const Shell::CardSaveState& state, int totalCards);

  // Takes one undo snapshot of the given groups (cards at their resting place) and hands it to the
  // save service.
  static void AddToOrder(GameContext& context, Engine::Ecs::Group<GameEntity>& cards,
                         Engine::Ecs::Group<GameEntity>& stacks, Engine::Ecs::Group<GameEntity>& foundations,
                         Shell::ISaverGameService& saverGameService, bool leftHand);

  // The left-hand mirror of a table point: x changes sign in landscape, z in portrait. Mirroring
  // twice gives the point back.
  [[nodiscard]] static glm::vec3 LeftHandMirror(const glm::vec3& point, bool horiz);

  // Glides the entity's Position to end, replacing the component at every step so the view
  // follows. The tween only writes while the context lives and the entity is the same live one, so
  // a card destroyed meanwhile (and its pooled entity reused) is never touched.
  static Engine::Tween::TweenPtr TweenPosition(const std::shared_ptr<GameContext>& context, GameEntity& entity,
                                               const glm::vec3& end, float duration);

  // Left from the trick game; nothing in the solitaire reaches these.
  [[nodiscard]] static std::vector<GameEntity*> GetCardsInGamerHand(GameContext& context, const ::Utils::Uid& gamerUid);
  static void UnselectCardsInGamerHand(GameContext& context, const ::Utils::Uid& gamerUid);
  [[nodiscard]] static GameEntity* GetSelectedCard(GameContext& context);
  static void SetCardAsSelected(GameContext& context, const ::Utils::Uid& cardUid);
  [[nodiscard]] static std::vector<GameEntity*> GetAvailableCardsInGamerHand(GameContext& context,
                                                                            const ::Utils::Uid& gamerUid,
                                                                            std::optional<Core::Cards::ECardSuit> suit);
};

}  // namespace Ecs::Utils
