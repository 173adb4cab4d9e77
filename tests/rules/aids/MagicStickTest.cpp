/*
 * Checks which hidden card a magic stick picks and when the stick closes its window. Each test
 * deals a table, and most then clear it and lay a few cards by hand. After that it either asks
 * GameExtensions directly or creates an action entity flagged isMagicStick and steps frames. A
 * close shows as one more "Back" in the harness's window list, so the stick tests compare a count
 * taken before the stick with one taken after it.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "model/generated/GameMatcher.h"
#include "rules/systems/IPendingWork.h"
#include "rules/utils/GameExtensions.h"
#include "tests/support/rules/RulesHarness.h"
#include "tests/support/rules/TableScript.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using RulesSupport::ClearTable;
using RulesSupport::DealAndSettle;
using RulesSupport::Found;
using RulesSupport::Put;
using RulesSupport::RulesHarness;
using RulesSupport::Stack;

int Backs(RulesHarness& h) { return static_cast<int>(std::count(h.windows().begin(), h.windows().end(), "Back")); }

GameEntity* StickCard(RulesHarness& h) {
  // An entity marked Destroyed stays in its context until a cleaner removes it, so all three
  // groups leave such entities out. Otherwise a card or pile on its way out could still be picked.
  auto& stackCards = h.game().GetGroup(
      GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InStack()}).NoneOf({GameMatcher::Destroyed()}));
  auto& stacks = h.game().GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()}));
  auto& founds = h.game().GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}));
  return Ecs::Utils::GameExtensions::GetStickCard(stackCards, stacks, founds);
}

// A hidden card under a face-up two, alone in its stack.
void Hide(RulesHarness& h, int stack, const CardKey& key, ECardSuit coverSuit) {
  // Order 0 is the lower place. In a stack a two could take only an ace, and no case hides an ace,
  // so the cover never offers a place of its own.
  Put(h, Stack(h, stack), key, 0, false);
  Put(h, Stack(h, stack), CardKey(coverSuit, ECardRank::Two), 1, true);
}

TEST(GameExtensions, TheStickTakesTheFirstPileAHiddenCardFitsFoundationsFirst) {
  struct Case {
    const char* name;
    void (*lay)(RulesHarness&);
    CardKey expected;
  };
  const Case cases[] = {
      {"a foundation top before a king for an empty stack",
       [](RulesHarness& h) {
         // The hidden two of hearts fits the ace on the foundation. The hidden king of spades
         // would fit an empty stack and lies in an earlier stack, yet the foundation is tried
         // first.
         Put(h, Found(h, 0), CardKey(ECardSuit::Hearts, ECardRank::A), 0, true);
         Hide(h, 0, CardKey(ECardSuit::Spades, ECardRank::K), ECardSuit::Clubs);
         Hide(h, 1, CardKey(ECardSuit::Hearts, ECardRank::Two), ECardSuit::Diamonds);
       },
       CardKey(ECardSuit::Hearts, ECardRank::Two)},
      {"the first stack in group order decides",
       [](RulesHarness& h) {
         // The target stack decides, not where the hidden card lies. Stack 0 shows a red eight,
         // which takes the black seven hidden in stack 3, although the red seven in stack 2 would
         // fit the eight in stack 1.
         Put(h, Stack(h, 0), CardKey(ECardSuit::Hearts, ECardRank::Eight), 0, true);
         Put(h, Stack(h, 1), CardKey(ECardSuit::Clubs, ECardRank::Eight), 0, true);
         Hide(h, 2, CardKey(ECardSuit::Hearts, ECardRank::Seven), ECardSuit::Clubs);
         Hide(h, 3, CardKey(ECardSuit::Spades, ECardRank::Seven), ECardSuit::Diamonds);
         Hide(h, 4, CardKey(ECardSuit::Diamonds, ECardRank::K), ECardSuit::Hearts);
         Hide(h, 5, CardKey(ECardSuit::Clubs, ECardRank::K), ECardSuit::Spades);
         // With this nine, stacks 0 to 6 all hold a card, so neither hidden king has an empty
         // stack to go to.
         Put(h, Stack(h, 6), CardKey(ECardSuit::Clubs, ECardRank::Nine), 0, true);
       },
       CardKey(ECardSuit::Spades, ECardRank::Seven)},
      {"a king when an empty stack comes first",
       [](RulesHarness& h) {
         // Stack 0 stays empty and comes before the black eight in stack 1, so the king wins over
         // the red seven that the eight would take.
         Put(h, Stack(h, 1), CardKey(ECardSuit::Clubs, ECardRank::Eight), 0, true);
         Hide(h, 2, CardKey(ECardSuit::Hearts, ECardRank::Seven), ECardSuit::Clubs);
         Hide(h, 3, CardKey(ECardSuit::Diamonds, ECardRank::K), ECardSuit::Diamonds);
       },
       CardKey(ECardSuit::Diamonds, ECardRank::K)},
  };
  RulesHarness h;
  DealAndSettle(h);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One harness serves all the cases, so the cards of the case before must go first.
    ClearTable(h);
    c.lay(h);
    GameEntity* card = StickCard(h);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardKey()->Value, c.expected);
    EXPECT_TRUE(Ecs::Utils::GameExtensions::GetStickAvailabe(h.game()));
  }
  ClearTable(h);
  // A lone face-up king leaves no hidden card in the stacks, so there is nothing for a stick to
  // play.
  Put(h, Stack(h, 0), CardKey(ECardSuit::Spades, ECardRank::K), 0, true);
  EXPECT_FALSE(Ecs::Utils::GameExtensions::GetStickAvailabe(h.game()));
}

TEST(MagicStickSystem, AStickThatFindsNoCardClosesTheWindowAtOnceExactlyOnce) {
  RulesHarness h;
  DealAndSettle(h);
  ClearTable(h);
  Put(h, Stack(h, 0), CardKey(ECardSuit::Spades, ECardRank::K), 0, true);
  const int backsBefore = Backs(h);
  h.action().CreateEntity()->isMagicStick(true);
  h.Frames(1);
  EXPECT_EQ(h.log->Count("button_wand"), 1);
  EXPECT_EQ(Backs(h), backsBefore + 1);
  // Sixty more frames outlast the wait of a stick that does play a card, so a second, late close
  // would show here.
  h.Frames(60);
  EXPECT_EQ(Backs(h), backsBefore + 1);
}

TEST(MagicStickSystem, TheHiddenCardIsPlayedAndFiftyFramesLaterTheGapClosesAndTheWindowWithIt) {
  RulesHarness h;
  DealAndSettle(h);
  ClearTable(h);
  // The ace lies hidden between a hidden nine and two face-up cards. Playing it to an empty
  // foundation leaves a gap at order 1, and the cards above must close it.
  GameEntity& below = Put(h, Stack(h, 0), CardKey(ECardSuit::Clubs, ECardRank::Nine), 0, false);
  GameEntity& ace = Put(h, Stack(h, 0), CardKey(ECardSuit::Hearts, ECardRank::A), 1, false);
  GameEntity& five = Put(h, Stack(h, 0), CardKey(ECardSuit::Spades, ECardRank::Five), 2, true);
  GameEntity& four = Put(h, Stack(h, 0), CardKey(ECardSuit::Hearts, ECardRank::Four), 3, true);
  const glm::vec3 fiveBefore = five.position()->Value;
  const int backsBefore = Backs(h);
  h.action().CreateEntity()->isMagicStick(true);
  h.Frames(1);
  EXPECT_TRUE(ace.isInFoundation());
  EXPECT_TRUE(ace.isFrontUp());
  // The nine is still covered by the five and the four, so taking the ace must not turn it over.
  EXPECT_FALSE(below.isFrontUp());
  EXPECT_EQ(Backs(h), backsBefore);
  ASSERT_TRUE(h.FramesUntil([&] { return Backs(h) > backsBefore; }, 60));
  EXPECT_GE(h.frame(), 50);
  // The five goes from order 2 to 1 and the four from 3 to 2, which fills the ace's place.
  EXPECT_EQ(five.orderIndex()->Value, 1);
  EXPECT_EQ(four.orderIndex()->Value, 2);
  EXPECT_TRUE(h.saver->cardHistory.empty());
  const Shell::GameSettings& settings = *h.gameSettings->settings;
  // The step down the stack takes PutOnTableZThreshold from x and adds PutOnTableYThreshold to y,
  // while z stays as it was.
  const glm::vec3 place = fiveBefore + glm::vec3(-settings.PutOnTableZThreshold, settings.PutOnTableYThreshold, 0.0F);
  EXPECT_EQ(five.startPosition()->Value.Position, place);
  // The start position holds the new place when the window closes. The card's own position is
  // compared only after these frames, when its move is over.
  h.Frames(60);
  EXPECT_EQ(Backs(h), backsBefore + 1);
  EXPECT_EQ(five.position()->Value, place);
}

TEST(MagicStickSystem, AFailingEndStillClosesTheWindowExactlyOnce) {
  RulesHarness h;
  DealAndSettle(h);
  h.saver->failRemoveAllMoves = true;
  // This test keeps the dealt table, so it first makes sure there is a card to play. Without one
  // the stick would close at once and never reach the ending that fails.
  ASSERT_TRUE(Ecs::Utils::GameExtensions::GetStickAvailabe(h.game()));
  const int backsBefore = Backs(h);
  h.action().CreateEntity()->isMagicStick(true);
  ASSERT_TRUE(h.FramesUntil([&] { return Backs(h) > backsBefore; }, 60));
  h.Frames(60);
  EXPECT_EQ(Backs(h), backsBefore + 1);
}

}  // namespace

namespace {

// The autosave waits for every system with pending work; a stick is pending while its window is open.
bool AnyPendingWork(RulesHarness& h) {
  for (const auto& work : h.scene().ResolveAll<Ecs::IPendingWork>()) {
    if (work->HasPendingWork()) return true;
  }
  return false;
}

TEST(MagicStickSystem, TheTableIsInTransitionUntilTheStickClosesItsWindow) {
  RulesHarness h;
  DealAndSettle(h);
  ASSERT_TRUE(Ecs::Utils::GameExtensions::GetStickAvailabe(h.game()));
  const int backsBefore = Backs(h);
  // The reading before the stick must be false, or a true one afterwards could come from some
  // other system.
  EXPECT_FALSE(AnyPendingWork(h));
  h.action().CreateEntity()->isMagicStick(true);
  h.Frames(1);
  EXPECT_TRUE(AnyPendingWork(h));
  ASSERT_TRUE(h.FramesUntil([&] { return Backs(h) > backsBefore; }, 60));
  EXPECT_FALSE(AnyPendingWork(h));
}

}  // namespace
