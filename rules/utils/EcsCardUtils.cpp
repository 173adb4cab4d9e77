/*
 * Holds the card rules and table operations that other systems call: checking and recording saved
 * tables, judging moves, and putting held or carried cards down. The functions keep no state of
 * their own; everything lives in the components of the context's entities. A carried card points
 * at its lead through Parent, and its release runs from EndHold through SetWaitingRidersDown to
 * SetRidersDown, which gives it a place, an owner and an order. StartPosition is where a card
 * rests, Position where it is now, and TargetTransform where it is gliding to. Snapshots and
 * cancelled holds rely on StartPosition, so whatever moves a card for good has to update it.
 */
#include "rules/utils/EcsCardUtils.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "model/ContextsExtensions.h"
#include "model/generated/GameMatcher.h"

namespace Ecs::Utils {

void EcsCardUtils::SetOwnerFlag(GameEntity& card, GameContext& context, const ::Utils::Uid& owner) {
  card.isInFoundation(false);
  card.isInStack(false);
  card.isInDeck(false);
  // The upper deck flag has to be current before the call. A card there leaves with none of the
  // three flags, and CanStillPlay depends on that: it refuses a card that is InDeck before it
  // looks at the upper deck.
  if (card.isInUpperDeck()) return;
  GameEntity* pile = ContextsExtensions::GetEntityWithUid(context, owner);
  if (pile == nullptr) return;
  if (pile->isDeck()) {
    card.isInDeck(true);
  } else if (pile->isFoundation()) {
    card.isInFoundation(true);
  } else if (pile->isCardStack()) {
    card.isInStack(true);
  }
}

namespace {

// What keeps the records of one stack or foundation from being a pile the rules can build, or
// none: orders 0 up to the count without a gap, the card of the highest order named as the last
// card by each record; in a stack nothing face down on a face-up card and a face-up run that
// descends in alternating colours; in a foundation one suit rising from the ace. A table that
// breaks any of these would later have cards the rules lose track of.
std::optional<std::string> PileFault(GameEntity& pile, std::vector<const Shell::CardSaveValues*>& records) {
  // Reorders only the caller's list of pointers, not the saved records. The checks below compare
  // neighbours by index and need this order.
  std::sort(records.begin(), records.end(),
            [](const Shell::CardSaveValues* a, const Shell::CardSaveValues* b) { return a->OrderIndex < b->OrderIndex; });
  // Sorted orders must equal their indexes. With 0, 1, 1 the index 2 meets a second 1 and reports
  // two cards at order 1; with 0, 2 the index 1 meets a 2 and reports that order 1 has no card.
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i]->OrderIndex == static_cast<int>(i)) continue;
    if (i > 0 && records[i]->OrderIndex == records[i - 1]->OrderIndex) {
      return "holds two cards at the order " + std::to_string(records[i]->OrderIndex);
    }
    return "has no card at the order " + std::to_string(i);
  }
  // Needs at least one record. ValidateSaveState creates a pile's list only when it adds a record
  // to it, so an empty pile never gets here.
  const Core::Cards::CardKey& top = records.back()->CardKey;
  for (const Shell::CardSaveValues* record : records) {
    if (record->LastCardInStack != top) return "names a last card that is not its top card " + top.ToString();
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Shell::CardSaveValues& card = *records[i];
    if (pile.isFoundation()) {
      const bool fits = i == 0 ? card.CardKey.Rank == Core::Cards::ECardRank::A
                               : EcsCardUtils::CanMoveToFoundation(card.CardKey, records[i - 1]->CardKey);
      if (!fits) return "is not one suit rising from the ace at " + card.CardKey.ToString();
    } else if (i > 0) {
      // A face-down card below puts no condition on the card above it, so the colour and rank rule
      // starts at the first face-up card and holds from there to the top.
      const Shell::CardSaveValues& below = *records[i - 1];
      if (below.IsFrontUp && !card.IsFrontUp) return "has the face-down " + card.CardKey.ToString() + " on a face-up card";
      if (below.IsFrontUp && !EcsCardUtils::CanMoveToStack(card.CardKey, below.CardKey)) {
        return "has " + card.CardKey.ToString() + " on " + below.CardKey.ToString() +
               ", not one rank lower in the other colour";
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// The result points into the given vector, so it is good only until that vector is changed or
// destroyed.
const Shell::CardSaveValues* EcsCardUtils::SaveValues(const Core::Cards::CardKey& key,
                                                      const std::vector<Shell::CardSaveValues>& values) {
  for (const Shell::CardSaveValues& value : values) {
    if (value.CardKey == key) return &value;
  }
  return nullptr;
}

// Works in three passes that build on each other: first the card count and the keys, then each
// card's owner and order range, last the build of each stack and foundation. The first fault found
// is returned, so the later passes may rely on what the earlier ones proved.
std::optional<std::string> EcsCardUtils::ValidateSaveState(GameContext& context, const Shell::CardSaveState& state,
                                                           int totalCards) {
  const auto& records = state.CardData;
  if (static_cast<int>(records.size()) != totalCards) {
    return "the table holds " + std::to_string(records.size()) + " cards instead of " + std::to_string(totalCards);
  }
  std::set<Core::Cards::CardKey> keys;
  // The records of each stack and foundation, by the pile's uid.
  std::map<std::int32_t, std::vector<const Shell::CardSaveValues*>> piles;
  for (const auto& record : records) {
    const Core::Cards::CardKey& key = record.CardKey;
    // Ranks run from 2 to 14, with the ace as 14. This comes first because the messages below
    // print the key and IsRed throws for a suit outside 0 to 3. With 52 expected cards, the count,
    // this range and the duplicate check together mean that each of the 4 x 13 cards is there
    // once.
    const bool isCard = static_cast<int>(key.Suit) >= 0 && static_cast<int>(key.Suit) <= 3 &&
                        static_cast<int>(key.Rank) >= 2 && static_cast<int>(key.Rank) <= 14;
    if (!isCard) return "a record names no card";
    if (!keys.insert(key).second) return "the card " + key.ToString() + " is saved twice";
  }
  for (const auto& record : records) {
    const std::string card = record.CardKey.ToString();
    GameEntity* owner = ContextsExtensions::GetEntityWithUid(context, record.Owner);
    if (owner == nullptr || !(owner->isDeck() || owner->isCardStack() || owner->isFoundation())) {
      return "the card " + card + " belongs to " + record.Owner.ToString() + ", which is no deck, stack or foundation";
    }
    if (record.IsInUpperDeck && !owner->isDeck()) return "the card " + card + " lies on the upper deck but not in the deck";
    // For a card in the deck this range is the only check on its order: deck records are not
    // collected into piles, so repeated or missing orders there are accepted.
    if (record.OrderIndex < 0 || record.OrderIndex >= totalCards) {
      return "the card " + card + " has the order index " + std::to_string(record.OrderIndex);
    }
    if (owner->isCardStack() || owner->isFoundation()) piles[record.Owner._value].push_back(&record);
  }
  for (auto& [uid, pile] : piles) {
    // The second pass found an entity for every uid in the map, so the lookup can be dereferenced.
    // The map walks the uids in ascending order, so of several faulty piles the lowest uid is
    // reported.
    if (auto fault = PileFault(*ContextsExtensions::GetEntityWithUid(context, ::Utils::Uid(uid)), pile)) {
      return "the pile " + ::Utils::Uid(uid).ToString() + " " + *fault;
    }
  }
  return std::nullopt;
}

// The card must have a key, an owner and an order index. The hand mode is not filled in here;
// AddToOrder sets it on the returned record.
Shell::CardSaveValues EcsCardUtils::CardValues(GameContext& context, GameEntity& card, const glm::vec3& position) {
  Shell::CardSaveValues value;
  value.CardKey = card.cardKey()->Value;
  // With no owner entity, or an owner without a last card, LastCardInStack keeps its default
  // value.
  if (GameEntity* owner = ContextsExtensions::GetEntityWithUid(context, card.owner()->Uid);
      owner != nullptr && owner->hasLastCard()) {
    value.LastCardInStack = owner->lastCard()->Value;
  }
  value.Owner = card.owner()->Uid;
  value.Position = position;
  value.IsAvailable = card.isAvailable();
  value.IsFrontUp = card.isFrontUp();
  value.IsInUpperDeck = card.isInUpperDeck();
  value.OrderIndex = card.orderIndex()->Value;
  return value;
}

void EcsCardUtils::AddToOrder(GameContext& context, Engine::Ecs::Group<GameEntity>& cards,
                              Engine::Ecs::Group<GameEntity>& stacks, Engine::Ecs::Group<GameEntity>& foundations,
                              Shell::ISaverGameService& saverGameService, bool leftHand) {
  Engine::Core::Log::Message("ADDED");
  // Each snapshot gets newly made lists, so taking another one does not alter those already handed
  // over.
  auto cardValues = std::make_shared<std::vector<Shell::CardSaveValues>>();
  for (GameEntity* card : cards) {
    // The resting place is used rather than Position, so a card caught in mid-glide is recorded
    // where it will end up.
    Shell::CardSaveValues value = CardValues(context, *card, card->startPosition()->Value.Position);
    value.leftHand = leftHand;
    cardValues->push_back(value);
  }
  const auto lastCards = [](Engine::Ecs::Group<GameEntity>& piles) {
    auto values = std::make_shared<std::vector<Shell::LastCardValue>>();
    for (GameEntity* pile : piles) {
      Shell::LastCardValue value;
      value.uid = pile->uid()->Value;
      // The flag tells an empty pile from one with a top card. Undo needs it to know whether to
      // set the pile's last card or remove it.
      value.hasLastCard = pile->hasLastCard();
      if (value.hasLastCard) value.lastCard = pile->lastCard()->Value;
      values->push_back(value);
    }
    return values;
  };
  // Stacks and foundations travel in lists of the same type, so swapping the two arguments would
  // still compile.
  saverGameService.AddToOrder(cardValues, lastCards(stacks), lastCards(foundations));
}

bool EcsCardUtils::CanMoveToFoundation(const Core::Cards::CardKey& playable, const Core::Cards::CardKey& target) {
  if (playable.Suit != target.Suit) return false;
  // The ace is stored as 14, so adding one would ask for a 15. It is mapped to 2 instead: a two
  // follows the ace, and a six follows a five because 5 + 1 = 6.
  const int next = target.Rank == Core::Cards::ECardRank::A ? 2 : static_cast<int>(target.Rank) + 1;
  return static_cast<int>(playable.Rank) == next;
}

bool EcsCardUtils::CanMoveToFoundation(const Core::Cards::CardKey& playable, const Core::Cards::CardKey& target,
                                       GameContext& game) {
  // HasChildCards looks at the whole table, so cards carried on any lead block the move, not just
  // those on this card. ValidateSaveState uses the plain form, since saved records carry nothing.
  return CanMoveToFoundation(playable, target) && !HasChildCards(game);
}

namespace {

bool IsRed(Core::Cards::ECardSuit suit) {
  switch (suit) {
    case Core::Cards::ECardSuit::Clubs:
    case Core::Cards::ECardSuit::Spades:
      return false;
    case Core::Cards::ECardSuit::Diamonds:
    case Core::Cards::ECardSuit::Hearts:
      return true;
  }
  // Reached only by a number cast to the enum that names none of the four suits.
  throw std::out_of_range("suit " + std::to_string(static_cast<int>(suit)));
}

}  // namespace

bool EcsCardUtils::CanMoveToStack(const Core::Cards::CardKey& playable, const Core::Cards::CardKey& target) {
  const bool coloursDiffer = IsRed(playable.Suit) != IsRed(target.Suit);
  const int step = static_cast<int>(target.Rank) - static_cast<int>(playable.Rank);
  // A queen on a king gives 13 - 12 = 1. An ace on a two gives 2 - 14 = -12, hence the second step
  // value. A king on an ace would also give 14 - 13 = 1, which is why an ace as target is ruled
  // out separately.
  return (step == 1 || step == -12) && target.Rank != Core::Cards::ECardRank::A && coloursDiffer;
}

GameEntity* EcsCardUtils::GetPlayingCard(GameContext& context) {
  for (GameEntity* card : context.GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))) {
    if (card->isPlaying()) return card;
  }
  return nullptr;
}

void EcsCardUtils::ProcessOnDraggedCardAction(GameEntity& card, const Core::Utils::TransformInfo& target,
                                              ActionContext& action, bool lerp) {
  // An earlier glide is dropped first; otherwise a card that jumps would keep its old target and
  // still count as moving in HasDraggedCards. Owner, order and StartPosition are not touched here
  // and stay with the caller.
  if (card.hasTargetTransform()) card.RemoveTargetTransform();
  if (lerp) {
    card.ReplaceTargetTransform(target);
  } else {
    card.ReplacePosition(target.Position);
  }
  card.isDragged(false);
  card.isPlaying(false);
  // ChildCards stays: the end of the drag clears it once the carried cards are down.
  if (card.isChildCards()) action.CreateEntity()->AddEndDragCard(card.uid()->Value);
}

// Goes by the target and not by the Dragged flag, so a card held in the hand without a target does
// not count.
bool EcsCardUtils::HasDraggedCards(GameContext& context) {
  return context
             .GetGroup(GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::TargetTransform()})
                           .NoneOf({GameMatcher::Destroyed()}))
             .count() > 0;
}

bool EcsCardUtils::HasChildCards(GameContext& context) {
  return context
             .GetGroup(GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::Parent()}).NoneOf({GameMatcher::Destroyed()}))
             .count() > 0;
}

bool EcsCardUtils::CanStillPlay(GameEntity& card) {
  if (!card.isAvailable() || card.isInDeck()) return false;
  // On the upper deck the top card has order 0, the reverse of a stack, where the highest order is
  // on top.
  return !card.isInUpperDeck() || card.orderIndex()->Value == 0;
}

namespace {

void Detach(GameEntity& card) {
  if (card.hasTransform() && card.transform()->Value != nullptr) card.transform()->Value->SetParent(nullptr, true);
}

}  // namespace

// The lead's owner, order and glide target must be final before this call, because each rider's
// new values are computed from them. A rider whose owner already equals the lead's is merely
// released and keeps its order and place.
void EcsCardUtils::SetRidersDown(GameContext& context, GameEntity& lead, const Shell::GameSettings& settings,
                                 bool horiz) {
  const Core::Cards::CardKey key = lead.cardKey()->Value;
  // The riders are gathered before any is changed, since RemoveParent takes a card out of the very
  // group being walked.
  std::vector<GameEntity*> riders;
  for (GameEntity* card : context.GetGroup(
           GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::Parent()}).NoneOf({GameMatcher::Destroyed()}))) {
    if (card->parent()->Value == key) riders.push_back(card);
  }
  // The order in the old pile decides the order in the new one, so the carried run is laid down
  // the way it was built.
  std::sort(riders.begin(), riders.end(),
            [](GameEntity* l, GameEntity* r) { return l->orderIndex()->Value < r->orderIndex()->Value; });
  lead.isChildCards(false);
  GameEntity* owner = ContextsExtensions::GetEntityWithUid(context, lead.owner()->Uid);
  // Counts only the riders that change piles. On a lead with order 4, two riders get orders 5 and
  // 6 and, when the lead glides, places one and two stack steps from its target.
  int k = 1;
  for (GameEntity* card : riders) {
    Detach(*card);
    card->isDragged(false);
    card->RemoveParent();
    if (card->owner()->Uid == lead.owner()->Uid || owner == nullptr) continue;
    const bool glides = lead.hasTargetTransform();
    glm::vec3 place;
    if (glides) {
      place = lead.targetTransform()->Value.Position + StackOffset(settings, horiz, k);
    } else if (card->hasTransform() && card->transform()->Value != nullptr) {
      place = card->transform()->Value->position();
    } else {
      place = card->position()->Value;
    }
    const Core::Utils::TransformInfo rest(place, glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
    // The resting place is renewed along with the movement, or a later snapshot or cancelled hold
    // would send the card back to its old pile.
    card->ReplaceStartPosition(rest);
    if (glides) {
      card->ReplaceTargetTransform(rest);
    } else {
      card->ReplacePosition(place);
    }
    card->ReplaceOwner(owner->uid()->Value);
    card->ReplaceOrderIndex(lead.orderIndex()->Value + k);
    // Each rider overwrites the one before, so after the loop the pile names the rider with the
    // highest order as its last card.
    owner->ReplaceLastCard(card->cardKey()->Value);
    ++k;
  }
}

void EcsCardUtils::EndHold(GameContext& context, const Shell::GameSettings& settings, bool horiz) {
  if (GameEntity* held = GetPlayingCard(context)) {
    // Playing has to be cleared before the last call of this method, which passes over leads that
    // are still held. With it cleared, the held card's own riders are released there as well.
    held->isPlaying(false);
    held->isDragged(false);
    // Without a target the lead no longer counts as gliding, and no leftover movement pulls it
    // away from the resting place set next.
    if (held->hasTargetTransform()) held->RemoveTargetTransform();
    held->ReplacePosition(held->startPosition()->Value.Position);
    for (GameEntity* card : context.GetGroup(
             GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::Parent()}).NoneOf({GameMatcher::Destroyed()}))) {
      if (card->parent()->Value == held->cardKey()->Value) card->ReplacePosition(card->startPosition()->Value.Position);
    }
  }
  // Runs even when no card is held, because riders of a lead released earlier may still be
  // waiting.
  SetWaitingRidersDown(context, settings, horiz);
}

void EcsCardUtils::SetWaitingRidersDown(GameContext& context, const Shell::GameSettings& settings, bool horiz) {
  // Leads and orphans are only noted during the walk and handled after it, since setting riders
  // down changes the group. The search in the list keeps a lead with three riders from being
  // handled three times.
  std::vector<GameEntity*> leads;
  std::vector<GameEntity*> orphans;
  for (GameEntity* card : context.GetGroup(
           GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::Parent()}).NoneOf({GameMatcher::Destroyed()}))) {
    GameEntity* lead = ContextsExtensions::GetEntityWithCardKey(context, card->parent()->Value);
    if (lead == nullptr) {
      orphans.push_back(card);
    } else if (!lead->isPlaying() && std::find(leads.begin(), leads.end(), lead) == leads.end()) {
      leads.push_back(lead);
    }
  }
  for (GameEntity* lead : leads) SetRidersDown(context, *lead, settings, horiz);
  // A rider whose lead is gone has nothing to be laid on; it stays where it rests.
  for (GameEntity* card : orphans) {
    Detach(*card);
    card->isDragged(false);
    card->RemoveParent();
  }
}

// With a Z threshold of 0.5, a Y threshold of 0.01 and k = 3, the result is (1.5, 0.03, 0) in
// portrait and (0, 0.03, -1.5) in landscape. k = 0 gives no offset.
glm::vec3 EcsCardUtils::StackOffset(const Shell::GameSettings& settings, bool horiz, int k) {
  const float z = settings.PutOnTableZThreshold * static_cast<float>(k);
  const float y = settings.PutOnTableYThreshold * static_cast<float>(k);
  return horiz ? glm::vec3(0.0F, y, -z) : glm::vec3(z, y, 0.0F);
}

glm::vec3 EcsCardUtils::DealOffset(const Shell::GameSettings& settings, bool horiz, int k) {
  // The lift of 0.1 is added once and does not grow with k, so the distance between neighbouring
  // cards stays one stack step.
  return StackOffset(settings, horiz, k) + glm::vec3(0.0F, 0.1F, 0.0F);
}

// With orders 2, 0, 1 and the card of order 0 as current, the 1 is taken to the end first, then
// the 2, which leaves 0, 1, 2. The walk stops at the first missing order.
void EcsCardUtils::RecurseFindFromMinToMaxIndex(std::vector<GameEntity*>& cards, GameEntity* currentCard) {
  // Each pass takes one successor to the end, so the walk ends after at most one pass per card.
  for (std::size_t passes = cards.size(); currentCard != nullptr && passes > 0; --passes) {
    const auto next = std::find_if(cards.begin(), cards.end(), [currentCard](GameEntity* card) {
      return card->orderIndex()->Value == currentCard->orderIndex()->Value + 1;
    });
    if (next == cards.end()) return;
    // The pointer is copied out before the erase, which invalidates the iterator.
    GameEntity* successor = *next;
    cards.erase(next);
    cards.push_back(successor);
    currentCard = successor;
  }
}

void EcsCardUtils::EnableLastCardInStack(const std::vector<Core::Cards::CardKey>& playStackList,
                                         const Core::Cards::CardKey& playableCard, GameContext& game) {
  if (playStackList.size() < 2) return;
  const auto at = std::find(playStackList.begin(), playStackList.end(), playableCard);
  // The first card of the list has none before it, so at - 1 is valid only past this check. For
  // king, queen, jack with the jack as playable card, the queen is turned up.
  if (at == playStackList.end() || at == playStackList.begin()) return;
  GameEntity* below = ContextsExtensions::GetEntityWithCardKey(game, *(at - 1));
  if (below == nullptr) return;
  below->isAvailable(true);
  below->isFrontUp(true);
}

void EcsCardUtils::EnableLastCardInDeck(GameContext& /*context*/) {}

void EcsCardUtils::ReplaceEntityPosition(GameEntity& entity, bool side, float distance, bool card) {
  const glm::vec3 position = ReplacePosition(entity.position()->Value, side, distance);
  entity.ReplacePosition(position);
  if (!card) return;
  // A card without a scene object gets the identity rotation for its resting place.
  const Engine::Core::Transform* transform = entity.hasTransform() ? entity.transform()->Value : nullptr;
  const glm::quat rotation = transform != nullptr ? transform->rotation() : glm::quat(1.0F, 0.0F, 0.0F, 0.0F);
  entity.ReplaceStartPosition(Core::Utils::TransformInfo(position, rotation));
}

glm::vec3 EcsCardUtils::ReplacePosition(glm::vec3 position, bool side, float distance) {
  // The position is a copy, so the caller's value stays as it was. For z = 2 and a distance of
  // 0.5, side gives 2.5 and otherwise the result is 1.5.
  position.z += side ? distance : -distance;
  return position;
}

GameEntity* EcsCardUtils::GetDraggedCard(GameContext& context) {
  GameEntity* player = context.playerEntity();
  if (player == nullptr || !player->hasUid()) return nullptr;
  for (GameEntity* entity : ContextsExtensions::GetEntitiesWithOwner(context, player->uid()->Value)) {
    if (entity->isDragged()) return entity;
  }
  return nullptr;
}

std::vector<GameEntity*> EcsCardUtils::GetCardsInGamerHand(GameContext& context, const ::Utils::Uid& gamerUid) {
  std::vector<GameEntity*> cards;
  for (GameEntity* entity : ContextsExtensions::GetEntitiesWithOwner(context, gamerUid)) {
    if (entity->isInHand()) cards.push_back(entity);
  }
  return cards;
}

void EcsCardUtils::UnselectCardsInGamerHand(GameContext& context, const ::Utils::Uid& gamerUid) {
  std::vector<GameEntity*> owned;
  // The owned entities are copied to a list first, so the walk does not depend on the group while
  // flags change.
  ContextsExtensions::GetEntitiesWithOwner(context, gamerUid).CopyTo(owned);
  for (GameEntity* entity : owned) entity->isSelected(false);
}

GameEntity* EcsCardUtils::GetSelectedCard(GameContext& context) {
  GameEntity* player = context.playerEntity();
  if (player == nullptr) return nullptr;
  for (GameEntity* entity : ContextsExtensions::GetEntitiesWithOwner(context, player->uid()->Value)) {
    if (entity->isSelected()) return entity;
  }
  return nullptr;
}

void EcsCardUtils::SetCardAsSelected(GameContext& context, const ::Utils::Uid& cardUid) {
  GameEntity* player = context.playerEntity();
  if (player == nullptr) return;
  std::vector<GameEntity*> owned;
  ContextsExtensions::GetEntitiesWithOwner(context, player->uid()->Value).CopyTo(owned);
  // One pass both sets and clears the flag, so the previous selection needs no separate step. A
  // uid that none of the player's entities has leaves nothing selected.
  for (GameEntity* entity : owned) entity->isSelected(entity->hasUid() && entity->uid()->Value == cardUid);
}

std::vector<GameEntity*> EcsCardUtils::GetAvailableCardsInGamerHand(GameContext& context, const ::Utils::Uid& gamerUid,
                                                                   std::optional<Core::Cards::ECardSuit> suit) {
  const std::vector<GameEntity*> hand = GetCardsInGamerHand(context, gamerUid);
  std::vector<GameEntity*> available;
  for (GameEntity* card : hand) {
    const Core::Cards::ECardSuit cardSuit = card->cardKey()->Value.Suit;
    // Without a suit, every card but the spades qualifies. The spades come in below only when this
    // pass finds nothing: a hand of a heart and a spade asked for clubs yields just the spade. A
    // hand with neither the suit nor a spade yields an empty list.
    if (suit ? cardSuit == *suit : cardSuit != Core::Cards::ECardSuit::Spades) available.push_back(card);
  }
  if (!available.empty()) return available;
  for (GameEntity* card : hand) {
    if (card->cardKey()->Value.Suit == Core::Cards::ECardSuit::Spades) available.push_back(card);
  }
  return available;
}

glm::vec3 EcsCardUtils::LeftHandMirror(const glm::vec3& point, bool horiz) {
  // UndoStepSystem::SetCardValues applies the same sign rule in its own code, so a change to the
  // mirror axis has to be made in both places.
  return horiz ? glm::vec3(-point.x, point.y, point.z) : glm::vec3(point.x, point.y, -point.z);
}

Engine::Tween::TweenPtr EcsCardUtils::TweenPosition(const std::shared_ptr<GameContext>& context, GameEntity& entity,
                                                    const glm::vec3& end, float duration) {
  const std::weak_ptr<GameContext> weakContext = context;
  GameEntity* target = &entity;
  const int creationIndex = entity.creationIndex();
  // The order of the tests matters: the raw entity pointer is read only once the context is known
  // to exist. The creation index tells the original entity from a later one that reuses the same
  // object. The weak pointer keeps a running tween from holding the context alive.
  auto live = [weakContext, target, creationIndex] {
    return !weakContext.expired() && target->isEnabled() && target->creationIndex() == creationIndex &&
           target->hasPosition();
  };
  // For an entity that is gone the getter answers with end, so the tween still has a valid value
  // to read and the setter writes nothing.
  return Engine::Tween::To<glm::vec3>(
      [live, target, end] { return live() ? target->position()->Value : end; },
      [live, target](const glm::vec3& value) {
        if (live()) target->ReplacePosition(value);
      },
      end, duration);
}

}  // namespace Ecs::Utils
