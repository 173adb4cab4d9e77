#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ecs/Group.h"
#include "engine/tween/Tween.h"
#include "model/generated/ActionContext.h"
#include "model/generated/GameContext.h"
#include "presentation/types/TransformInfo.h"
#include "rules/cards/CardKey.h"
#include "rules/cards/ECardSuit.h"
#include "shell/save/CardSaveState.h"
#include "shell/save/CardSaveValues.h"
#include "shell/data/GameSettings.h"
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
  // record is checked before any entity is touched, so a table the rules could never have made (an
  // empty list, a card twice, a stack whose orders have a gap or whose face-up run does not
  // descend in alternating colours, a foundation that is not one suit from the ace) is never half
  // restored.
  [[nodiscard]] static std::optional<std::string> ValidateSaveState(GameContext& context,
                                                                    const Shell::CardSaveState& state, int totalCards);

  // One card's saved values, its place given: the autosave stores where the card is, an undo
  // snapshot where it rests. The owner pile's last card, when it has one.
  [[nodiscard]] static Shell::CardSaveValues CardValues(GameContext& context, GameEntity& card, const glm::vec3& position);

  // Takes one undo snapshot of the given groups (cards at their resting place) and hands it to the
  // save service, after the log line "ADDED".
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

  // May the card go onto a foundation whose top card is target: the same suit, one rank higher, the
  // ace counting below the two. An empty foundation (only an ace) is the caller's to judge.
  [[nodiscard]] static bool CanMoveToFoundation(const Core::Cards::CardKey& playable, const Core::Cards::CardKey& target);
  // The same, and never while cards are carried on a lead card.
  [[nodiscard]] static bool CanMoveToFoundation(const Core::Cards::CardKey& playable, const Core::Cards::CardKey& target,
                                                GameContext& game);
  // May the card go onto a stack whose top card is target: one rank lower in the other colour, an
  // ace onto a two, nothing onto an ace. An empty stack (only a king) is the caller's to judge.
  // Throws std::out_of_range for a suit outside the four.
  [[nodiscard]] static bool CanMoveToStack(const Core::Cards::CardKey& playable, const Core::Cards::CardKey& target);

  // The card the player holds: the first Playing card in the order of the card group; none.
  [[nodiscard]] static GameEntity* GetPlayingCard(GameContext& context);
  // Puts a released card down: it glides to target (lerp) or jumps there, and is neither Dragged nor
  // Playing any more; a card that carries others asks for them to be laid on it (EndDragCard).
  static void ProcessOnDraggedCardAction(GameEntity& card, const Core::Utils::TransformInfo& target,
                                         ActionContext& action, bool lerp);
  // Some card is still moving (has a TargetTransform).
  [[nodiscard]] static bool HasDraggedCards(GameContext& context);
  // Some card is carried on a lead card (has a Parent).
  [[nodiscard]] static bool HasChildCards(GameContext& context);
  // May the held card still be played from where it lies: the table can change under a held card
  // (a draw renumbers the upper deck, an undo puts the card back in the deck). It is available and,
  // on the upper deck, its top card.
  [[nodiscard]] static bool CanStillPlay(GameEntity& card);
  // Sets down the cards riding on lead (and no others): back in place when the lead kept its pile,
  // laid on it in its new pile, gliding after it when it glides, otherwise where they are.
  static void SetRidersDown(GameContext& context, GameEntity& lead, const Shell::GameSettings& settings, bool horiz);
  // Ends any hold before a rule rebuilds the piles under it: the held card and its riders go back
  // to where they rest, and riders still waiting for their end of drag are set down at once.
  static void EndHold(GameContext& context, const Shell::GameSettings& settings, bool horiz);
  // Sets down at once the riders still waiting for their end of drag (their lead is no longer
  // held), so that the table is between no two states; the riders of a held card stay on it.
  static void SetWaitingRidersDown(GameContext& context, const Shell::GameSettings& settings, bool horiz);
  // The step from a stack card to the k-th card above it: (Z, Y, 0)·k in portrait, (0, Y, -Z)·k in
  // landscape.
  [[nodiscard]] static glm::vec3 StackOffset(const Shell::GameSettings& settings, bool horiz, int k);
  // Where the deal (and the shuffle's redeal) puts the k-th card of a stack: one stack step per
  // card and a little above the pile itself.
  [[nodiscard]] static glm::vec3 DealOffset(const Shell::GameSettings& settings, bool horiz, int k);

  // Kept from earlier layouts of the table; nothing in the game calls them.
  // Moves, along the walk of the list, each card whose order is one above the current card's to
  // the end of the list and continues from it: the run above currentCard ends up last, in order.
  static void RecurseFindFromMinToMaxIndex(std::vector<GameEntity*>& cards, GameEntity* currentCard);
  // The card just before playableCard in the list becomes available and face up.
  static void EnableLastCardInStack(const std::vector<Core::Cards::CardKey>& playStackList,
                                    const Core::Cards::CardKey& playableCard, GameContext& game);
  static void EnableLastCardInDeck(GameContext& context);
  // Moves the entity's Position along z by distance (side) or -distance; a card also rests there,
  // turned as its scene object is.
  static void ReplaceEntityPosition(GameEntity& entity, bool side, float distance, bool card);
  [[nodiscard]] static glm::vec3 ReplacePosition(glm::vec3 position, bool side, float distance);
  // The first dragged card held by the player of the trick game; none in the solitaire.
  [[nodiscard]] static GameEntity* GetDraggedCard(GameContext& context);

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
