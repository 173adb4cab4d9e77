#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineHarness.h"
#include "tests/support/rules/RulesHarness.h"
#include "tests/support/rules/TableScript.h"

namespace {

using RulesSupport::RulesHarness;

// What a card is on the table: its pile, its place there, its faces and where it lies (the saved
// place, where the glide left it, not the rest it was gliding to).
struct CardState : RulesSupport::CardPile {
  glm::vec3 position{};
  bool operator==(const CardState&) const = default;
};

std::map<int, CardState> TableOf(RulesHarness& h) {
  std::map<int, CardState> table;
  for (GameEntity* card : h.Cards()) {
    const auto& key = card->cardKey()->Value;
    table[static_cast<int>(key.Suit) * 100 + static_cast<int>(key.Rank)] =
        CardState{RulesSupport::PileOf(*card), card->position()->Value};
  }
  return table;
}

TEST(GameE2E, GameLeftInTheMiddleComesBackAtTheNextStart) {
  TestSupport::TempDir data;
  std::map<int, CardState> left;
  int leftMoves = 0;
  int leftSeconds = 0;
  int leftFrame = 0;
  {
    RulesHarness h;
    h.SaveToFiles(data.path());
    RulesSupport::DealAndSettle(h);
    ASSERT_FALSE(HasFailure());
    // Three cards drawn from the deck, one tap each.
    for (int i = 0; i < 3; ++i) {
      h.PointerDown(h.game().deckEntity()->position()->Value);
      h.Frames(1);
      ASSERT_TRUE(h.FramesUntil([&] { return h.CardsResting(); }, 60));
    }
    ASSERT_EQ(h.game().moves()->Value, 3);
    // The next autosave takes the table as it now rests; the game is left right after it.
    ASSERT_TRUE(h.NextAutosave());
    left = TableOf(h);
    leftMoves = h.game().moves()->Value;
    leftSeconds = h.saver->savedTimeMoves.back()->Timer->ToInt();
    leftFrame = h.frame();
    h.Stop();
  }
  ASSERT_EQ(left.size(), 52U);
  int upperDeck = 0;
  for (const auto& [key, card] : left) upperDeck += card.inUpperDeck ? 1 : 0;
  EXPECT_EQ(upperDeck, 3);

  // The next start reads the files afresh.
  ASSERT_TRUE(std::filesystem::exists(data.path() / "Cards"));
  ASSERT_TRUE(std::filesystem::exists(data.path() / "Score"));
  RulesHarness h;
  h.SaveToFiles(data.path());
  h.Start();
  ASSERT_TRUE(h.FramesUntil([&] { return h.CardsInStacks() == 28 && h.CardsResting(); }, 120));
  const auto back = TableOf(h);
  for (const auto& [key, card] : left) {
    SCOPED_TRACE(key);
    ASSERT_EQ(back.count(key), 1U);
    EXPECT_EQ(back.at(key), card);
  }
  EXPECT_EQ(h.game().moves()->Value, leftMoves);
  EXPECT_EQ(h.game().timer()->Value->ToInt(), leftSeconds);
  EXPECT_EQ(leftMoves, 3);
  // A save every two seconds: the deal, its rest and the three draws are over by frame 92, so the
  // table left is the one of the second save, at frame 120. The clock runs from frame 6, the first
  // after the first stack got its one card and play could begin: 115 frames, three whole seconds.
  EXPECT_EQ(leftFrame, 2 * 2 * 30);
  EXPECT_EQ(leftSeconds, (leftFrame - 5) / 30);
  // The save keeps no deck order: the deck now draws its cards in creation order.
  GameEntity* first = nullptr;
  for (GameEntity* card : h.Cards()) {
    if (card->isInDeck() && first == nullptr) first = card;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(h.game().gameStage()->Value, EGameStage::Trick);
  int inDeck = 0;
  for (GameEntity* card : h.Cards()) inDeck += card->isInDeck() ? 1 : 0;
  EXPECT_EQ(inDeck, 21);
  // The restored table takes a touch at once.
  h.PointerDown(h.game().deckEntity()->position()->Value);
  h.Frames(1);
  ASSERT_TRUE(h.FramesUntil([&] { return h.CardsResting(); }, 60));
  EXPECT_TRUE(first->isInUpperDeck());
  EXPECT_TRUE(first->isFrontUp());
  EXPECT_EQ(h.game().moves()->Value, 4);
}

}  // namespace
