#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "model/generated/ActionMatcher.h"
#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;
using Ecs::Utils::EcsCardUtils;

glm::vec3 At(GameEntity* entity) { return entity->position()->Value; }

// Two stacks whose top cards make a legal move from the first onto the second.
std::optional<std::pair<GameEntity*, GameEntity*>> StackMove(RulesHarness& h) {
  for (GameEntity* from : h.Stacks()) {
    for (GameEntity* to : h.Stacks()) {
      if (from != to && EcsCardUtils::CanMoveToStack(from->lastCard()->Value, to->lastCard()->Value)) {
        return std::make_pair(from, to);
      }
    }
  }
  return std::nullopt;
}

TEST(Touch, TouchOnNothingRaisesNothing) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  const auto before = h.action().GetEntities().size();
  h.PointerDown(glm::vec3(30.0F, 0.0F, 100.0F));
  h.Frames(1);
  EXPECT_EQ(h.action().GetEntities().size(), before);
  EXPECT_EQ(h.signalCount("SignalOpenInGameMenu"), 0);
}

TEST(Touch, WhatATouchRaisesDependsOnWhatItHits) {
  struct Case {
    const char* name;
    int what;  // 0 the table, 1 the deck, 2 an empty foundation
    int menu, playDeck;
  };
  for (const Case c : {Case{"table", 0, 1, 0}, Case{"deck", 1, 0, 1}, Case{"foundation", 2, 0, 0}}) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    ASSERT_TRUE(h.StartDealt());
    const glm::vec3 points[] = {glm::vec3(30.0F, 0.0F, 50.0F), At(h.game().deckEntity()), At(h.Foundations()[0])};
    const int moves = h.game().moves()->Value;
    // Collected rather than counted afterwards: the hint systems consume both commands at once.
    const auto hints = h.action().CreateCollector(ActionMatcher::Hint());
    const auto showMoves = h.action().CreateCollector(ActionMatcher::ShowMove());
    h.PointerDown(points[c.what]);
    h.Frames(1);
    EXPECT_EQ(h.signalCount("SignalOpenInGameMenu"), c.menu);
    // A deck tap is drawn in the same frame: one move.
    EXPECT_EQ(h.game().moves()->Value, moves + c.playDeck);
    EXPECT_EQ(hints->count(), 1U);
    EXPECT_EQ(showMoves->count(), 1U);
  }
}

// Counts the ShowMove commands raised with Show true, as they are raised: the highlight system
// consumes each in the frame it appears.
class LitCounter {
 public:
  explicit LitCounter(RulesHarness& h)
      : group_(h.action().GetGroup(ActionMatcher::ShowMove())),
        id_(group_.OnEntityAdded.Subscribe([this](auto&, ActionEntity* command, int, auto*) {
          lit_ += command->showMove()->Show ? 1 : 0;
        })) {}
  ~LitCounter() { group_.OnEntityAdded.Unsubscribe(id_); }
  LitCounter(const LitCounter&) = delete;
  LitCounter& operator=(const LitCounter&) = delete;
  [[nodiscard]] int lit() const noexcept { return lit_; }

 private:
  Engine::Ecs::Group<ActionEntity>& group_;
  Engine::Ecs::SubscriptionId id_;
  int lit_ = 0;
};

TEST(Touch, IdleHighlightComesOnAfterTheHelpTimeFromTheLastTouchThatHitSomething) {
  RulesHarness h;
  h.gameSettings->settings->TimeForHelp = 1;
  ASSERT_TRUE(h.StartDealt());
  const LitCounter counter(h);
  h.PointerDown(glm::vec3(30.0F, 0.0F, 50.0F));
  h.Frames(20);
  // A touch on the table again restarts the count; one on nothing does not.
  h.PointerDown(glm::vec3(30.0F, 0.0F, 50.0F));
  h.Frames(20);
  h.PointerDown(glm::vec3(30.0F, 0.0F, 100.0F));
  EXPECT_EQ(counter.lit(), 0);
  ASSERT_TRUE(h.FramesUntil([&] { return counter.lit() == 1; }, 30));
  h.Frames(60);
  EXPECT_EQ(counter.lit(), 1);
}

TEST(Touch, TapOnAStackTopPlaysItWhereItFits) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  const auto move = StackMove(h);
  ASSERT_TRUE(move);
  GameEntity* card = h.Card(move->first->lastCard()->Value);
  // A card lying on a closed one turns it up.
  const int score = card->orderIndex()->Value > 0 ? 15 : 0;
  h.PointerDown(At(card));
  h.PointerUp(At(card));
  h.Frames(1);
  EXPECT_TRUE(card->isInStack());
  EXPECT_NE(card->owner()->Uid, move->first->uid()->Value);
  EXPECT_EQ(h.game().moves()->Value, 1);
  EXPECT_EQ(h.game().score()->Value, score);
}

TEST(Touch, DragLiftsTheCardTenAboveThePointerAndCarriesTheCardsAbove) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  GameEntity* stack = h.Stacks()[6];
  auto cards = h.StackCards(stack);
  GameEntity* lead = cards[5];
  lead->isAvailable(true);
  lead->isFrontUp(true);
  h.Frames(1);
  h.PointerDown(At(lead));
  h.Frames(1);
  EXPECT_TRUE(lead->isPlaying());
  EXPECT_TRUE(lead->isChildCards());
  ASSERT_TRUE(cards[6]->hasParent());
  EXPECT_EQ(cards[6]->parent()->Value, lead->cardKey()->Value);
  EXPECT_TRUE(cards[6]->isDragged());
  const glm::vec3 over(30.0F, 0.0F, 50.0F);
  h.Drag(over);
  h.Frames(1);
  ASSERT_TRUE(lead->hasTargetTransform());
  const glm::vec3 target = lead->targetTransform()->Value.Position;
  EXPECT_NEAR(target.x, over.x, 1e-3F);
  // Ten above the point where the pointer's ray meets the table's top (its 0.1-high box at -1).
  EXPECT_NEAR(target.y, -0.95F + 10.0F, 1e-3F);
  EXPECT_NEAR(target.z, over.z, 1e-3F);
  EXPECT_TRUE(lead->isDragged());
  h.Frames(5);
  // The carried card rides on the lead card's transform while its own Position stays.
  const glm::vec3 carriedAt = cards[6]->transform()->Value->position();
  EXPECT_GT(carriedAt.y, 5.0F);
  // Released over nothing: the card stays in hand.
  h.PointerUp(glm::vec3(30.0F, 0.0F, 100.0F));
  h.Frames(1);
  EXPECT_TRUE(lead->isPlaying());
  EXPECT_TRUE(lead->isDragged());
  // Released over the table: back at once, and the carried card comes down a frame later in place.
  h.PointerUp(over);
  h.Frames(3);
  EXPECT_FALSE(lead->isPlaying());
  EXPECT_EQ(lead->position()->Value, lead->startPosition()->Value.Position);
  EXPECT_FALSE(cards[6]->hasParent());
  EXPECT_FALSE(cards[6]->isDragged());
  EXPECT_EQ(cards[6]->owner()->Uid, stack->uid()->Value);
  EXPECT_EQ(cards[6]->orderIndex()->Value, 6);
  EXPECT_EQ(h.game().moves()->Value, 0);
}

TEST(Touch, DropOnAnotherStackPutsTheCardThereAtOnce) {
  RulesHarness h;
  ASSERT_TRUE(h.StartDealt());
  const auto move = StackMove(h);
  ASSERT_TRUE(move);
  auto [from, to] = *move;
  GameEntity* lead = h.Card(from->lastCard()->Value);
  const int toTop = h.Card(to->lastCard()->Value)->orderIndex()->Value;
  h.PointerDown(At(lead));
  h.Frames(1);
  h.Drag(At(h.Card(to->lastCard()->Value)));
  h.Frames(4);
  h.PointerUp(At(h.Card(to->lastCard()->Value)));
  h.Frames(1);
  EXPECT_EQ(lead->owner()->Uid, to->uid()->Value);
  EXPECT_EQ(lead->orderIndex()->Value, toTop + 1);
  EXPECT_EQ(lead->position()->Value, lead->startPosition()->Value.Position);
  EXPECT_EQ(to->lastCard()->Value, lead->cardKey()->Value);
  EXPECT_EQ(h.game().moves()->Value, 1);
}

}  // namespace
