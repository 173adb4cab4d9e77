/*
 * Tests the rules for which card may lie on which, and the system that plays the held card onto a
 * target. The fixture lays piles and cards by hand in the shared contexts; a test then marks a
 * card as held, raises a play command and runs the system once. Results are read from three
 * places: the card's own components, the last card and move count kept in the game context, and
 * the follow-up commands left in the action context. Those commands are only counted, as no other
 * system runs to act on them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "model/Contexts.h"
#include "rules/play/CardPlaySystem.h"
#include "rules/systems/UidGenerator.h"
#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RecordingServices.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using Ecs::Utils::EcsCardUtils;

template <class T>
std::shared_ptr<T> NotOwned(T& object) {
  // The deleter does nothing, because the contexts keep ownership of what they lend to the system.
  return std::shared_ptr<T>(&object, [](T*) {});
}

const glm::quat Identity(1.0F, 0.0F, 0.0F, 0.0F);

TEST(MoveRules, MatrixOfFoundationAndStackTests) {
  struct Case {
    const char* name;
    CardKey playable;
    CardKey target;
    bool foundation;
    bool stack;
  };
  // A foundation takes the next rank up of the same suit, a stack the next rank down of the other
  // colour. The ace ranks just below the two, so a red ace goes onto a black two, and the ranks do
  // not wrap round: a king does not go onto an ace.
  const Case cases[] = {
      {"two onto its ace", {ECardSuit::Clubs, ECardRank::Two}, {ECardSuit::Clubs, ECardRank::A}, true, false},
      {"three onto the ace", {ECardSuit::Clubs, ECardRank::Three}, {ECardSuit::Clubs, ECardRank::A}, false, false},
      {"next rank of another suit", {ECardSuit::Hearts, ECardRank::Three}, {ECardSuit::Clubs, ECardRank::Two}, false, false},
      {"king onto queen of the suit", {ECardSuit::Spades, ECardRank::K}, {ECardSuit::Spades, ECardRank::Q}, true, false},
      {"red ace onto black two", {ECardSuit::Hearts, ECardRank::A}, {ECardSuit::Spades, ECardRank::Two}, false, true},
      {"black ace onto black two", {ECardSuit::Clubs, ECardRank::A}, {ECardSuit::Spades, ECardRank::Two}, false, false},
      {"nothing onto an ace", {ECardSuit::Hearts, ECardRank::K}, {ECardSuit::Clubs, ECardRank::A}, false, false},
      {"two onto an ace in a stack", {ECardSuit::Hearts, ECardRank::Two}, {ECardSuit::Clubs, ECardRank::A}, false, false},
      {"red queen onto black king", {ECardSuit::Hearts, ECardRank::Q}, {ECardSuit::Clubs, ECardRank::K}, false, true},
      {"red queen onto red king", {ECardSuit::Hearts, ECardRank::Q}, {ECardSuit::Diamonds, ECardRank::K}, false, false},
      {"black nine onto red ten", {ECardSuit::Spades, ECardRank::Nine}, {ECardSuit::Diamonds, ECardRank::Ten}, false, true},
      {"two ranks lower", {ECardSuit::Spades, ECardRank::Eight}, {ECardSuit::Diamonds, ECardRank::Ten}, false, false},
      {"one rank higher", {ECardSuit::Spades, ECardRank::J}, {ECardSuit::Diamonds, ECardRank::Ten}, false, false},
  };
  // Both rules judge the same pair, so a row also shows that a move legal in one kind of pile is
  // refused in the other.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EcsCardUtils::CanMoveToFoundation(c.playable, c.target), c.foundation);
    EXPECT_EQ(EcsCardUtils::CanMoveToStack(c.playable, c.target), c.stack);
  }
}

TEST(MoveRules, SuitOutsideTheFourIsOutOfRangeForTheStack) {
  const CardKey bad{static_cast<ECardSuit>(4), ECardRank::Two};
  EXPECT_THROW((void)EcsCardUtils::CanMoveToStack(bad, {ECardSuit::Clubs, ECardRank::Three}), std::out_of_range);
  // Here both ranks are two, which could never fit, and still the bad suit throws: the error does
  // not depend on the ranks matching.
  EXPECT_THROW((void)EcsCardUtils::CanMoveToStack({ECardSuit::Clubs, ECardRank::Two}, bad), std::out_of_range);
}

// Piles and cards made by hand, and the system run directly.
struct PlayFixture {
  Contexts& contexts = Contexts::sharedInstance();
  GameContext& game = contexts.game();
  ActionContext& action = contexts.action();
  std::shared_ptr<RulesSupport::FixedGameSettingsBase> gameSettings = std::make_shared<RulesSupport::FixedGameSettingsBase>();
  std::shared_ptr<RulesSupport::RecordingPlayerSettingsService> playerSettings =
      std::make_shared<RulesSupport::RecordingPlayerSettingsService>(std::make_shared<RulesSupport::CallLog>());
  std::unique_ptr<Ecs::CardPlaySystem> system;
  GameEntity* deck;

  PlayFixture() {
    Ecs::UidGenerator::Clear();
    // The expected resting places below follow from these two steps. A card dropped on the one
    // card of a stack at the origin lands at (2, 0.05, 0), while on a foundation only the height
    // grows.
    gameSettings->settings->PutOnTableZThreshold = 2.0F;
    gameSettings->settings->PutOnTableYThreshold = 0.05F;
    system = std::make_unique<Ecs::CardPlaySystem>(NotOwned(action), NotOwned(game), gameSettings, playerSettings);
    game.ReplaceMoves(0);
    deck = Pile(glm::vec3(-10.0F, 0.0F, 30.0F));
    deck->isDeck(true);
  }
  // The system goes first, as it holds pointers into the contexts that do not keep anything alive.
  // Left to the members' own destruction, it would outlive the reset.
  ~PlayFixture() {
    system.reset();
    contexts.Reset();
    Ecs::UidGenerator::Clear();
  }

  // A new pile has no last card; that component appears with the first card put on it, and its
  // absence is how the tests recognise an empty pile.
  GameEntity* Pile(const glm::vec3& position) {
    GameEntity* pile = game.CreateEntity();
    pile->AddUid(Ecs::UidGenerator::Next());
    pile->AddPosition(position);
    return pile;
  }
  GameEntity* Stack(float x) {
    GameEntity* stack = Pile(glm::vec3(x, 0.0F, 0.0F));
    stack->isCardStack(true);
    return stack;
  }
  GameEntity* Foundation(float x) {
    GameEntity* foundation = Pile(glm::vec3(x, 0.0F, 30.0F));
    foundation->isFoundation(true);
    return foundation;
  }
  // Lays a card on top of the pile, face up and available unless said otherwise.
  GameEntity* Put(GameEntity* pile, CardKey key, bool open = true) {
    // The order is the number of cards the pile already owns, and the place moves one step for
    // each. The third card put on a stack at x = 10 gets order 2 and lies at (14, 0.1, 0).
    int order = 0;
    glm::vec3 position = pile->position()->Value;
    for (GameEntity* card : game.GetEntities()) {
      // Piles are entities of the same context but have no owner, so the card key is tested before
      // the owner is read.
      if (card->hasCardKey() && card->owner()->Uid == pile->uid()->Value) {
        ++order;
        position += glm::vec3(2.0F, 0.05F, 0.0F);
      }
    }
    GameEntity* card = game.CreateEntity();
    card->AddCardKey(key);
    card->AddUid(Ecs::UidGenerator::Next());
    card->AddOwner(pile->uid()->Value);
    card->AddOrderIndex(order);
    card->AddPosition(position);
    card->AddRotation(Identity);
    // The resting place, to which a refused drop returns the card; a test may move its position
    // away from it.
    card->AddStartPosition(Core::Utils::TransformInfo(position, Identity));
    card->isInStack(pile->isCardStack());
    card->isInFoundation(pile->isFoundation());
    card->isInDeck(pile->isDeck());
    card->isAvailable(open);
    card->isFrontUp(open);
    // The pile's last card must follow each card laid, because a move onto the pile is judged by
    // this key and not by searching for the top card.
    pile->ReplaceLastCard(key);
    return card;
  }
  // Plays the card as a press and release would: it is marked as held and one command names the
  // target. A tap is written by passing the card itself as the target, and the system then looks
  // for a pile that fits.
  void Play(GameEntity* card, GameEntity* target) {
    card->isPlaying(true);
    action.CreateEntity()->AddCardPlay(target, true);
    system->Execute();
  }
  // Takes a member function such as isAddOrder or hasCalculateScore and counts the commands for
  // which it is true.
  int Commands(bool (ActionEntity::*has)() const) {
    int count = 0;
    for (ActionEntity* command : action.GetEntities()) count += (command->*has)() ? 1 : 0;
    return count;
  }
};

// The two of clubs fits both the ace of clubs on the foundation and the red three on the stack, so
// the outcome shows which is preferred. A tap leaves a target transform to glide along, where a
// drop would set the position.
TEST(CardPlaySystem, TapFittingAFoundationAndAStackTakesTheFoundationAndGlides) {
  PlayFixture f;
  GameEntity* foundation = f.Foundation(0.0F);
  f.Put(foundation, {ECardSuit::Clubs, ECardRank::A});
  GameEntity* stack = f.Stack(0.0F);
  f.Put(stack, {ECardSuit::Hearts, ECardRank::Three});
  GameEntity* source = f.Stack(10.0F);
  GameEntity* two = f.Put(source, {ECardSuit::Clubs, ECardRank::Two});
  f.Play(two, two);
  EXPECT_TRUE(two->isInFoundation());
  EXPECT_FALSE(two->isInStack());
  EXPECT_EQ(two->owner()->Uid, foundation->uid()->Value);
  EXPECT_EQ(two->orderIndex()->Value, 1);
  ASSERT_TRUE(two->hasTargetTransform());
  EXPECT_EQ(two->targetTransform()->Value.Position, glm::vec3(0.0F, 0.05F, 30.0F));
  EXPECT_EQ(foundation->lastCard()->Value, two->cardKey()->Value);
  // The two was the only card of its stack, so the pile loses its last card instead of naming
  // another.
  EXPECT_FALSE(source->hasLastCard());
  EXPECT_FALSE(two->isPlaying());
  EXPECT_TRUE(two->isPlayed());
  EXPECT_EQ(f.game.moves()->Value, 1);
  EXPECT_EQ(f.Commands(&ActionEntity::isAddOrder), 1);
}

TEST(CardPlaySystem, TapWhileCarryingSkipsTheFoundations) {
  PlayFixture f;
  f.Foundation(0.0F);
  GameEntity* empty = f.Stack(0.0F);
  GameEntity* source = f.Stack(10.0F);
  f.Put(source, {ECardSuit::Hearts, ECardRank::Two}, false);
  GameEntity* ace = f.Put(source, {ECardSuit::Clubs, ECardRank::A});
  GameEntity* carried = f.Put(source, {ECardSuit::Hearts, ECardRank::K});
  // Carrying is recorded on both sides: the rider names the lead card as its parent, and the lead
  // is marked as having children. The king needs no legal place on the ace for this.
  carried->AddParent(ace->cardKey()->Value);
  ace->isChildCards(true);
  f.Play(ace, ace);
  // No foundation while carrying, no stack for an ace: the card stays and lets go of the others.
  EXPECT_FALSE(ace->isPlaying());
  EXPECT_EQ(ace->owner()->Uid, source->uid()->Value);
  EXPECT_FALSE(carried->hasParent());
  EXPECT_FALSE(carried->isDragged());
  EXPECT_EQ(f.game.moves()->Value, 0);
  EXPECT_FALSE(empty->hasLastCard());
}

TEST(CardPlaySystem, UncoveringACardTurnsItUpForFifteenOnlyWhenItWasClosed) {
  for (const bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "closed below" : "open below");
    // Made anew in each pass, so the destructor clears the shared contexts before the next case
    // lays its cards.
    PlayFixture f;
    GameEntity* target = f.Stack(0.0F);
    f.Put(target, {ECardSuit::Spades, ECardRank::Ten});
    GameEntity* source = f.Stack(10.0F);
    GameEntity* below = f.Put(source, {ECardSuit::Clubs, ECardRank::Five}, !closed);
    GameEntity* nine = f.Put(source, {ECardSuit::Hearts, ECardRank::Nine});
    f.Play(nine, target);
    EXPECT_EQ(source->lastCard()->Value, below->cardKey()->Value);
    EXPECT_TRUE(below->isAvailable());
    EXPECT_TRUE(below->isFrontUp());
    // Turning up a closed card raises one score command; a card that was already open raises none,
    // though it becomes the last card all the same.
    EXPECT_EQ(f.Commands(&ActionEntity::hasCalculateScore), closed ? 1 : 0);
    // A drop lands at once.
    EXPECT_FALSE(nine->hasTargetTransform());
    EXPECT_EQ(nine->position()->Value, glm::vec3(2.0F, 0.05F, 0.0F));
    EXPECT_EQ(nine->orderIndex()->Value, 1);
  }
}

TEST(CardPlaySystem, RefusedDropsGoBackAtOnceWithoutAMove) {
  struct Case {
    const char* name;
    int target;  // 0 a card of the own stack, 1 an upper-deck card, 2 a stack that does not fit
  };
  for (const Case c : {Case{"own stack", 0}, Case{"upper deck", 1}, Case{"wrong rank", 2}}) {
    SCOPED_TRACE(c.name);
    PlayFixture f;
    GameEntity* source = f.Stack(10.0F);
    // By rank and colour the red nine fits this black ten, which it already lies on; dropping it
    // there must still not count as a move.
    GameEntity* bottom = f.Put(source, {ECardSuit::Spades, ECardRank::Ten});
    GameEntity* nine = f.Put(source, {ECardSuit::Hearts, ECardRank::Nine});
    // Lifted away from its resting place at (12, 0.05, 0), so that the position check below proves
    // the card was brought back.
    nine->ReplacePosition(glm::vec3(5.0F, 10.0F, 5.0F));
    GameEntity* upper = f.Put(f.deck, {ECardSuit::Clubs, ECardRank::Three});
    // Laying a card on the deck marks it as in the deck; the marks are swapped by hand to make it
    // an upper-deck card.
    upper->isInDeck(false);
    upper->isInUpperDeck(true);
    GameEntity* other = f.Stack(0.0F);
    f.Put(other, {ECardSuit::Clubs, ECardRank::Four});
    GameEntity* targets[] = {bottom, upper, other};
    f.Play(nine, targets[c.target]);
    EXPECT_EQ(nine->position()->Value, nine->startPosition()->Value.Position);
    EXPECT_FALSE(nine->isPlaying());
    EXPECT_EQ(nine->owner()->Uid, source->uid()->Value);
    EXPECT_EQ(f.game.moves()->Value, 0);
    EXPECT_EQ(f.Commands(&ActionEntity::isAddOrder), 0);
  }
}

TEST(CardPlaySystem, TargetOfNoKnownKindFailsAndKeepsTheCardInHand) {
  PlayFixture f;
  GameEntity* source = f.Stack(10.0F);
  GameEntity* nine = f.Put(source, {ECardSuit::Hearts, ECardRank::Nine});
  // Has neither a pile mark nor a card key, so the system cannot tell what was hit.
  GameEntity* table = f.game.CreateEntity();
  nine->isPlaying(true);
  // Caught by hand instead of with a throw macro, so that the message can be compared too.
  try {
    f.system->CardPlay(*nine, *table, true);
    FAIL() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Missing layer exception. Check conditions!");
  }
  // The error comes before the hold is ended, so the card is still in hand afterwards.
  EXPECT_TRUE(nine->isPlaying());
}

TEST(CardPlaySystem, DropOntoAnyCardOfAStackIsJudgedAgainstItsTop) {
  PlayFixture f;
  GameEntity* target = f.Stack(0.0F);
  // The red jack would not fit this red king, but it fits the black queen on top. It lands after
  // both, with order 2.
  GameEntity* low = f.Put(target, {ECardSuit::Hearts, ECardRank::K});
  f.Put(target, {ECardSuit::Spades, ECardRank::Q});
  GameEntity* source = f.Stack(10.0F);
  GameEntity* jack = f.Put(source, {ECardSuit::Diamonds, ECardRank::J});
  f.Play(jack, low);
  EXPECT_EQ(jack->owner()->Uid, target->uid()->Value);
  EXPECT_EQ(jack->orderIndex()->Value, 2);
  EXPECT_EQ(target->lastCard()->Value, jack->cardKey()->Value);
  EXPECT_FALSE(source->hasLastCard());
}

TEST(CardPlaySystem, CardFromTheUpperDeckAsksForTheUpperDeckToCloseUpAndScoresNothing) {
  PlayFixture f;
  GameEntity* target = f.Stack(0.0F);
  f.Put(target, {ECardSuit::Spades, ECardRank::Ten});
  f.Put(f.deck, {ECardSuit::Clubs, ECardRank::Five}, false);
  GameEntity* nine = f.Put(f.deck, {ECardSuit::Hearts, ECardRank::Nine});
  // The nine becomes an upper-deck card while the closed five stays in the deck. Taking the nine
  // away turns nothing up for points, unlike uncovering a closed card in a stack.
  nine->isInDeck(false);
  nine->isInUpperDeck(true);
  f.Play(nine, target);
  EXPECT_FALSE(nine->isInUpperDeck());
  EXPECT_TRUE(nine->isInStack());
  EXPECT_EQ(f.Commands(&ActionEntity::isRecalculateOrder), 1);
  EXPECT_EQ(f.Commands(&ActionEntity::hasCalculateScore), 0);
}

TEST(CardPlaySystem, SecondCommandOfABatchWithNoCardInHandIsConsumedAndSkipped) {
  PlayFixture f;
  GameEntity* target = f.Stack(0.0F);
  f.Put(target, {ECardSuit::Spades, ECardRank::Ten});
  GameEntity* source = f.Stack(10.0F);
  GameEntity* nine = f.Put(source, {ECardSuit::Hearts, ECardRank::Nine});
  nine->isPlaying(true);
  f.action.CreateEntity()->AddCardPlay(target, true);
  // The first command puts the nine down and ends the hold, so this one finds no held card. It
  // must neither count a second move nor stay behind to be run again.
  f.action.CreateEntity()->AddCardPlay(target, true);
  f.system->Execute();
  EXPECT_EQ(f.game.moves()->Value, 1);
  for (ActionEntity* command : f.action.GetEntities()) {
    // The system adds commands of its own to this context, such as the one for the order, and
    // those are still waiting; only the play commands must be used up.
    if (command->hasCardPlay()) {
      EXPECT_TRUE(command->isDestroyed());
    }
  }
}

}  // namespace
