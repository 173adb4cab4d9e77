/*
 * Tests the hint in two layers: first the list of available moves for hand-laid tables, then the
 * show that glides a ghost card along each move and lastly off the deck. A show starts from a hint
 * entity in the action context and unfolds over frames, so the tests step the harness and watch
 * for the ghost by its name. Most of them deal, clear the table and put down just the cards they
 * need, which makes the number of ghosts known in advance: one for each move and one for the deck.
 */
#include <algorithm>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "model/generated/GameMatcher.h"
#include "rules/aids/HintSystem.h"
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


// Asks for the moves directly, without the hint system. The groups leave out destroyed entities,
// since cards cleared from an earlier case must not count as playable or as targets.
std::vector<Core::Utils::Hint> Moves(RulesHarness& h) {
  auto& cards = h.game().GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}));
  auto& stacks = h.game().GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()}));
  auto& founds = h.game().GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()}).NoneOf({GameMatcher::Destroyed()}));
  return Ecs::Utils::GameExtensions::GetAvailableMoves(h.game(), cards, stacks, founds);
}

// A hint names its two entities by uid and not by pointer, so expected and found moves can be
// compared by value.
Core::Utils::Hint Move(GameEntity& play, GameEntity& moveTo) { return {play.uid()->Value, moveTo.uid()->Value}; }

// Looked up afresh at each call, so no pointer to a finished ghost is kept; null means that none
// is out.
Engine::Core::SceneObject* Ghost(RulesHarness& h) { return h.engine().Find(Ecs::HintSystem::GhostName); }

// Creates the request and nothing more; the hint system acts on it when the next frame runs. True
// starts a show and false ends it.
void RequestHint(RulesHarness& h, bool show) { h.action().CreateEntity()->ReplaceHint(show); }

// Where each ghost of a show ended, in order, stepping until no ghost is out (at most limit frames).
// Read after the frame's tweens, before the end of the frame takes a finished ghost away.
std::vector<glm::vec3> GhostEnds(RulesHarness& h, int limit) {
  // Callers step a frame after the request, so that a ghost is already out when the wait for its
  // end begins.
  std::vector<glm::vec3> ends;
  int current = 0;
  Engine::Rx::DisposablePtr hook = h.engine().AddPhaseHook(Engine::Core::FramePhase::LateTick, [&] {
    Engine::Core::SceneObject* ghost = Ghost(h);
    if (ghost == nullptr) return;
    // A new instance id means a new ghost and opens a new entry. The entry is overwritten in each
    // frame, so what remains is the ghost's last position; two ghosts in a row leave two entries.
    if (ghost->GetInstanceID() != current) ends.emplace_back();
    current = ghost->GetInstanceID();
    ends.back() = ghost->transform().position();
  });
  h.FramesUntil([&] { return Ghost(h) == nullptr; }, limit);
  // The hook refers to this function's locals, so it has to be removed before they go out of
  // scope.
  hook->Dispose();
  return ends;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4F);
  EXPECT_NEAR(actual.y, expected.y, 1e-4F);
  EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

TEST(GameExtensions, AvailableMovesFollowTheKingAceAndCoveredCardRules) {
  struct Case {
    const char* name;
    // Lays the table and gives the moves expected on it.
    std::vector<Core::Utils::Hint> (*lay)(RulesHarness&);
  };
  const Case cases[] = {
      {"a king at the bottom of its stack gets no empty stack",
       [](RulesHarness& h) {
         Put(h, Stack(h, 0), CardKey(ECardSuit::Spades, ECardRank::K), 0, true);
         return std::vector<Core::Utils::Hint>{};
       }},
      {"a king above hidden cards gets every empty stack",
       [](RulesHarness& h) {
         Put(h, Stack(h, 0), CardKey(ECardSuit::Clubs, ECardRank::Two), 0, false);
         GameEntity& king = Put(h, Stack(h, 0), CardKey(ECardSuit::Spades, ECardRank::K), 1, true);
         std::vector<Core::Utils::Hint> moves;
         // The moves are compared as an ordered list, so the empty stacks must come in index
         // order, 1 to 6.
         for (int i = 1; i < 7; ++i) moves.push_back(Move(king, Stack(h, i)));
         return moves;
       }},
      {"an ace gets every empty foundation",
       [](RulesHarness& h) {
         GameEntity& ace = Put(h, Stack(h, 0), CardKey(ECardSuit::Hearts, ECardRank::A), 0, true);
         std::vector<Core::Utils::Hint> moves;
         for (int i = 0; i < 4; ++i) moves.push_back(Move(ace, Found(h, i)));
         return moves;
       }},
      {"a covered card goes onto stack tops but never onto a foundation",
       [](RulesHarness& h) {
         // Orders 0 to 3 get the rank values 14, 2, 3 and 4, which leaves the foundation ready for
         // the five of hearts.
         for (int order = 0; order < 4; ++order) {
           Put(h, Found(h, 0), CardKey(ECardSuit::Hearts, static_cast<ECardRank>(order == 0 ? 14 : order + 1)), order, true);
         }
         GameEntity& five = Put(h, Stack(h, 0), CardKey(ECardSuit::Hearts, ECardRank::Five), 0, true);
         // Covers the five. Without this card the five could also go onto the foundation, and the
         // expected list would be one move short.
         Put(h, Stack(h, 0), CardKey(ECardSuit::Spades, ECardRank::Four), 1, true);
         GameEntity& six = Put(h, Stack(h, 1), CardKey(ECardSuit::Clubs, ECardRank::Six), 0, true);
         return std::vector<Core::Utils::Hint>{Move(five, six)};
       }},
      {"an upper-deck card goes onto a foundation top",
       [](RulesHarness& h) {
         GameEntity& ace = Put(h, Found(h, 0), CardKey(ECardSuit::Clubs, ECardRank::A), 0, true);
         GameEntity& two = Put(h, *h.game().upperDeckEntity(), CardKey(ECardSuit::Clubs, ECardRank::Two), 0, true);
         // On a pile that holds cards the target is the top card's entity, whereas an empty
         // foundation or stack is itself the target.
         return std::vector<Core::Utils::Hint>{Move(two, ace)};
       }},
  };
  RulesHarness h;
  DealAndSettle(h);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one dealt harness, so the cards of the case before have to go first or their
    // moves would be listed too.
    ClearTable(h);
    const std::vector<Core::Utils::Hint> expected = c.lay(h);
    EXPECT_EQ(Moves(h), expected);
  }
}

TEST(HintSystem, WithNoOpenMoveOnlyTheDeckGhostGlidesOffTheDeck) {
  RulesHarness h;
  DealAndSettle(h);
  ClearTable(h);
  RequestHint(h, true);
  h.Frames(1);
  ASSERT_NE(Ghost(h), nullptr);
  const glm::vec3 start = Ghost(h)->transform().position();
  const std::vector<glm::vec3> ends = GhostEnds(h, 60);
  ASSERT_EQ(ends.size(), 1U);
  // The deck's ghost has no destination card; it glides 1.5 along negative z from where it
  // appeared.
  ExpectNear(ends[0], start + glm::vec3(0.0F, 0.0F, -1.5F));
  EXPECT_EQ(Ghost(h), nullptr);
}

TEST(HintSystem, EachMoveGlidesToItsDestinationThenTheDeckGhost) {
  RulesHarness h;
  DealAndSettle(h);
  ClearTable(h);
  GameEntity& six = Put(h, Stack(h, 0), CardKey(ECardSuit::Clubs, ECardRank::Six), 0, true);
  Put(h, Stack(h, 1), CardKey(ECardSuit::Hearts, ECardRank::Five), 0, true);
  RequestHint(h, true);
  h.Frames(1);
  const std::vector<glm::vec3> ends = GhostEnds(h, 120);
  // One for the red five going onto the black six, and one for the deck. The six itself has no
  // seven to go to.
  ASSERT_EQ(ends.size(), 2U);
  // One card's step further along the stack, lifted.
  ExpectNear(ends[0], six.position()->Value + glm::vec3(h.gameSettings->settings->PutOnTableZThreshold, 5.0F, 0.0F));
}

TEST(HintSystem, ATouchEndsTheShowAndTakesTheGhostAway) {
  RulesHarness h;
  DealAndSettle(h);
  ClearTable(h);
  Put(h, Stack(h, 0), CardKey(ECardSuit::Clubs, ECardRank::Six), 0, true);
  Put(h, Stack(h, 1), CardKey(ECardSuit::Hearts, ECardRank::Five), 0, true);
  RequestHint(h, true);
  h.Frames(5);
  ASSERT_NE(Ghost(h), nullptr);
  RequestHint(h, false);
  h.Frames(1);
  bool ghostSeen = false;
  // The flag latches, so a ghost seen in one frame is not forgotten in the next, and the wait ends
  // early on a sighting. The watch is long enough to notice further ghosts of a show that had not
  // really stopped.
  h.FramesUntil([&] { return (ghostSeen = ghostSeen || Ghost(h) != nullptr); }, 90);
  EXPECT_FALSE(ghostSeen);
}

TEST(HintSystem, ARequestWhileAGhostIsOutLeavesTheShowAlone) {
  RulesHarness h;
  DealAndSettle(h);
  ClearTable(h);
  Put(h, Stack(h, 0), CardKey(ECardSuit::Clubs, ECardRank::Six), 0, true);
  Put(h, Stack(h, 1), CardKey(ECardSuit::Hearts, ECardRank::Five), 0, true);
  RequestHint(h, true);
  h.Frames(5);
  ASSERT_NE(Ghost(h), nullptr);
  const int first = Ghost(h)->GetInstanceID();
  RequestHint(h, true);
  h.Frames(1);
  // The same instance id shows that the ghost was neither replaced nor started over.
  EXPECT_EQ(Ghost(h)->GetInstanceID(), first);
  // Still the one move and the deck: had the second request been queued, more ghosts would follow.
  EXPECT_EQ(GhostEnds(h, 120).size(), 2U);
}

// The show's moves name cards of the old table: the restart stops the show, and the new deal
// never sees a ghost of it.
TEST(HintSystem, ARestartStopsTheShowAndItsTween) {
  RulesHarness h;
  DealAndSettle(h);
  // The table is left as dealt. Whatever moves the deal offers, the deck's ghost ensures that
  // there is something to show.
  RequestHint(h, true);
  h.Frames(5);
  ASSERT_NE(Ghost(h), nullptr);
  h.action().CreateEntity()->isRestartRound(true);
  h.Frames(1);
  bool ghostSeen = false;
  // Looks for a ghost in every frame of the new deal, not just at its end, since one could come
  // and go while the cards are still being laid out.
  ASSERT_TRUE(h.FramesUntil(
      [&] {
        ghostSeen = ghostSeen || Ghost(h) != nullptr;
        return h.DealDone();
      },
      200));
  h.Frames(60);
  EXPECT_FALSE(ghostSeen || Ghost(h) != nullptr);
}

}  // namespace
