#include <vector>

#include <gtest/gtest.h>

#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;

// What undo restores of one card.
struct CardState {
  Core::Cards::CardKey key;
  ::Utils::Uid owner;
  int order;
  bool available, frontUp, inUpperDeck, inDeck, inStack, inFoundation;
  glm::vec3 place;
  friend bool operator==(const CardState&, const CardState&) = default;
};

std::vector<CardState> Table(RulesHarness& h) {
  std::vector<CardState> table;
  for (GameEntity* c : h.Cards()) {
    table.push_back({c->cardKey()->Value, c->owner()->Uid, c->orderIndex()->Value, c->isAvailable(), c->isFrontUp(),
                     c->isInUpperDeck(), c->isInDeck(), c->isInStack(), c->isInFoundation(),
                     c->startPosition()->Value.Position});
  }
  return table;
}

void Dealt(RulesHarness& h) {
  h.Start();
  ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone() && !h.saver->cardHistory.empty(); }, 80));
  h.Frames(5);
}

void Undo(RulesHarness& h) {
  h.action().CreateEntity()->isUndoStep(true);
  h.Frames(3);
}

TEST(UndoStepSystem, EmptyHistoryConsumesTheCommandAndChangesNothing) {
  RulesHarness h;
  h.Start();
  h.Frames(2);
  const auto before = Table(h);
  h.action().CreateEntity()->isUndoStep(true);
  h.Frames(1);
  EXPECT_EQ(Table(h), before);
  EXPECT_TRUE(h.action().GetEntities().empty());
}

TEST(UndoStepSystem, DrawsAndARecycleAreTakenBackOneByOneToTheDealtTable) {
  RulesHarness h;
  Dealt(h);
  std::vector<std::vector<CardState>> tables{Table(h)};
  // Through the whole deck and one recycle, then two more draws.
  for (int i = 0; i < 27; ++i) {
    h.action().CreateEntity()->isPlayDeck(true);
    h.Frames(3);
    tables.push_back(Table(h));
  }
  const int moves = h.game().moves()->Value;
  const int score = h.game().score()->Value;
  for (int i = static_cast<int>(tables.size()) - 2; i >= 0; --i) {
    SCOPED_TRACE(i);
    Undo(h);
    ASSERT_EQ(Table(h), tables[static_cast<std::size_t>(i)]);
  }
  // The dealt table stays the oldest entry.
  Undo(h);
  EXPECT_EQ(Table(h), tables.front());
  EXPECT_EQ(h.game().moves()->Value, moves);
  EXPECT_EQ(h.game().score()->Value, score);
}

TEST(UndoStepSystem, SnapshotOfTheOtherHandIsMirrored) {
  struct Case {
    Shell::EOrientationType orientation;
    glm::vec3 mirror;
  };
  for (const Case c : {Case{Shell::EOrientationType::Vertical, glm::vec3(1.0F, 1.0F, -1.0F)},
                       Case{Shell::EOrientationType::Horizontal, glm::vec3(-1.0F, 1.0F, 1.0F)}}) {
    SCOPED_TRACE(static_cast<int>(c.orientation));
    RulesHarness h;
    h.playerSettings->settings->OrientationType = c.orientation;
    Dealt(h);
    const auto dealt = Table(h);
    h.action().CreateEntity()->isPlayDeck(true);
    h.Frames(3);
    h.playerSettings->settings->LeftHandMode = true;
    Undo(h);
    const auto undone = Table(h);
    for (std::size_t i = 0; i < dealt.size(); ++i) EXPECT_EQ(undone[i].place, dealt[i].place * c.mirror);
  }
}

}  // namespace
