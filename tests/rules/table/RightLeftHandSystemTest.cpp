/*
 * Runs the left-hand command through a whole game and compares the table before and after, entity
 * by entity. Snapshot records where everything is, the command is raised as an action entity, and
 * one frame later the places are held against EcsCardUtils::LeftHandMirror. The mirror itself is
 * pinned by fixed numbers in its own test, so the table tests can rely on it for their expected
 * values.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "model/generated/ActionMatcher.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;
using Ecs::Utils::EcsCardUtils;

// The start value means something only when hasStart is true; otherwise it is a default vector and
// must not be compared.
struct Placed {
  glm::vec3 position;
  bool hasStart;
  glm::vec3 start;
};

// Keyed by creation index, so an entity can be found again in a later snapshot whatever order the
// group returns. Destroyed entities are left out, which lets the sizes of two snapshots be
// compared.
std::map<int, Placed> Snapshot(RulesHarness& h) {
  std::vector<GameEntity*> entities;
  h.game().GetGroup(GameMatcher::AllOf({GameMatcher::Position()}).NoneOf({GameMatcher::Destroyed()})).GetEntities(entities);
  std::map<int, Placed> placed;
  for (GameEntity* e : entities) {
    placed[e->creationIndex()] = Placed{e->position()->Value, e->hasStartPosition(),
                                        e->hasStartPosition() ? e->startPosition()->Value.Position : glm::vec3()};
  }
  return placed;
}

TEST(RightLeftHandSystem, EveryCommandMirrorsTheWholeTableOnceWhateverItsValue) {
  struct Case {
    const char* name;
    Shell::EOrientationType orientation;
    int commands;
  };
  const Case cases[] = {
      {"portrait, one", Shell::EOrientationType::Vertical, 1},
      {"portrait, two in a frame", Shell::EOrientationType::Vertical, 2},
      {"landscape, one", Shell::EOrientationType::Horizontal, 1},
      {"landscape, two in a frame", Shell::EOrientationType::Horizontal, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    h.playerSettings->settings->OrientationType = c.orientation;
    h.Start();
    // The limit of 120 frames turns a deal that never finishes into a failure instead of an
    // endless loop.
    ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone() && h.log->Count("AddToOrder") == 1; }, 120));
    h.Frames(30);  // every card at rest
    const bool horiz = c.orientation == Shell::EOrientationType::Horizontal;
    const std::map<int, Placed> before = Snapshot(h);
    // Copied by value, because the command is expected to give the deck a new list and the old
    // values are still needed for the comparison.
    const Core::Models::TransformList pointsBefore = *h.game().upperDeck()->points;
    const auto* listBefore = h.game().upperDeck()->points.get();
    // The command's value is not read: the same value as the mode mirrors as well.
    for (int i = 0; i < c.commands; ++i) h.action().CreateEntity()->AddLeftHand(false);
    h.Frames(1);
    // Two mirrors cancel out: in landscape an x of 3 becomes -3 and then 3 again, so an even
    // number of commands in one frame must leave the table as it was.
    const bool mirrored = c.commands % 2 == 1;
    const std::map<int, Placed> after = Snapshot(h);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [index, was] : before) {
      const Placed& now = after.at(index);
      const glm::vec3 expected = mirrored ? EcsCardUtils::LeftHandMirror(was.position, horiz) : was.position;
      EXPECT_EQ(now.position, expected) << "entity " << index;
      if (was.hasStart) {
        // The start place is compared with the mirror of the position, not of the old start. That
        // works only because the cards were at rest, with both values equal, when the first
        // snapshot was taken.
        EXPECT_EQ(now.start, expected) << "entity " << index;
      }
    }
    const Core::Models::TransformList& points = *h.game().upperDeck()->points;
    ASSERT_EQ(points.size(), pointsBefore.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i].Position,
                mirrored ? EcsCardUtils::LeftHandMirror(pointsBefore[i].Position, horiz) : pointsBefore[i].Position);
      EXPECT_EQ(points[i].Rotation, pointsBefore[i].Rotation);
    }
    EXPECT_EQ(listBefore->front().Position, pointsBefore.front().Position);  // the old list is left alone
    // The commands must be used up within the frame; one left over would mirror the table again in
    // the next.
    EXPECT_EQ(h.action().GetGroup(ActionMatcher::LeftHand()).count(), 0U);
  }
}

TEST(RightLeftHandSystem, MirrorFlipsXInLandscapeAndZInPortrait) {
  const glm::vec3 p(1.0F, 2.0F, 3.0F);
  EXPECT_EQ(EcsCardUtils::LeftHandMirror(p, true), glm::vec3(-1.0F, 2.0F, 3.0F));
  EXPECT_EQ(EcsCardUtils::LeftHandMirror(p, false), glm::vec3(1.0F, 2.0F, -3.0F));
}

// A card on its way when the hand switches rests on the mirror of its place, not beside its pile
// where a card below it could be played: a glide goes on to the mirror of its target, and a card
// held away from its pile keeps the mirror of its resting place.
TEST(RightLeftHandSystem, ACardOnItsWayEndsOnTheMirrorOfItsPlace) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "gliding");
    RulesHarness h;
    h.playerSettings->settings->OrientationType = Shell::EOrientationType::Horizontal;
    h.Start();
    ASSERT_TRUE(h.FramesUntil([&] { return h.DealDone(); }, 120));
    h.Frames(30);
    // The last card of the seventh stack; its start position is the place it has to come back to.
    GameEntity* card = h.StackCards(h.Stacks()[6]).back();
    const glm::vec3 rest = card->startPosition()->Value.Position;
    const Core::Utils::TransformInfo target(glm::vec3(5.0F, 0.0F, 5.0F), glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
    if (held) {
      card->isPlaying(true);
      card->isDragged(true);
      // Moved 20 along x and 10 up, so the held card's position clearly differs from its resting
      // place and a mirror taken from the wrong one would show.
      card->ReplacePosition(rest + glm::vec3(20.0F, 10.0F, 0.0F));
    } else {
      card->ReplaceTargetTransform(target);
    }
    h.action().CreateEntity()->AddLeftHand(true);
    h.Frames(1);
    EXPECT_EQ(card->startPosition()->Value.Position, EcsCardUtils::LeftHandMirror(rest, true));
    if (!held) {
      // After a single frame the glide must still be under way, with its target moved from (5, 0,
      // 5) to (-5, 0, 5).
      ASSERT_TRUE(card->hasTargetTransform());
      EXPECT_EQ(card->targetTransform()->Value.Position, EcsCardUtils::LeftHandMirror(target.Position, true));
    }
  }
}

}  // namespace
