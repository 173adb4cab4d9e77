#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/utils/EcsCardUtils.h"
#include "shell/save/SaveGameService.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/rules/RulesHarness.h"
#include "tests/support/rules/TableScript.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using RulesSupport::Found;
using RulesSupport::Put;
using RulesSupport::RulesHarness;
using RulesSupport::Stack;
using RulesSupport::ReadTable;
using RulesSupport::TableState;

constexpr int Frame30 = 30;

constexpr CardKey C(int rank) { return CardKey{ECardSuit::Clubs, static_cast<ECardRank>(rank == 1 ? 14 : rank)}; }
constexpr CardKey D(int rank) { return CardKey{ECardSuit::Diamonds, static_cast<ECardRank>(rank == 1 ? 14 : rank)}; }
constexpr CardKey H(int rank) { return CardKey{ECardSuit::Hearts, static_cast<ECardRank>(rank == 1 ? 14 : rank)}; }
constexpr CardKey S(int rank) { return CardKey{ECardSuit::Spades, static_cast<ECardRank>(rank == 1 ? 14 : rank)}; }

// No card is gliding, held or carried, and no carried card waits to be set down.
bool Settled(RulesHarness& h) {
  for (GameEntity* card : h.Cards()) {
    if (card->hasTargetTransform() || card->isPlaying() || card->isDragged() || card->hasParent()) return false;
  }
  for (ActionEntity* command : h.action().GetEntities()) {
    if (command->hasEndDragCard()) return false;
  }
  return true;
}

// Every card lies where it rests, within the glide's arrival distance.
void ExpectAtRest(RulesHarness& h) {
  for (GameEntity* card : h.Cards()) {
    SCOPED_TRACE(card->cardKey()->Value.ToString());
    EXPECT_LT(glm::distance(card->position()->Value, card->startPosition()->Value.Position), 0.01F);
  }
}

// Picks the card up where it lies, drags it over a few frames to the point and lets go there;
// released is the frame in which the release is handled.
void DragAndDrop(RulesHarness& h, GameEntity* card, const glm::vec3& to, int& released) {
  const glm::vec3 from = card->position()->Value;
  h.PointerDown(from);
  h.Frames(1);
  ASSERT_TRUE(card->isPlaying());
  for (int step = 1; step <= 4; ++step) {
    h.Drag(from + (to - from) * (static_cast<float>(step) / 4.0F));
    h.Frames(2);
  }
  ASSERT_TRUE(card->isDragged());
  h.PointerUp(to);
  h.Frames(1);
  released = h.frame();
  ASSERT_TRUE(h.FramesUntil([&] { return Settled(h); }, Frame30));
}

void TapDeck(RulesHarness& h) { ASSERT_TRUE(h.TapAndSettle(h.game().deckEntity()->position()->Value)); }

void Undo(RulesHarness& h) {
  h.action().CreateEntity()->isUndoStep(true);
  h.Frames(1);
  ASSERT_TRUE(h.FramesUntil([&] { return h.CardsResting(); }, Frame30));
}

// The snapshots taken so far; the history as the save service holds it.
int Snapshots(RulesHarness& h) { return h.log->Count("AddToOrder"); }
int History(RulesHarness& h) { return static_cast<int>(h.saver->cardHistory.size()); }

GameEntity* UpperDeckTop(RulesHarness& h) {
  for (GameEntity* card : h.Cards()) {
    if (card->isInUpperDeck() && card->orderIndex()->Value == 0) return card;
  }
  return nullptr;
}

// Stack 0: the five of clubs closed under the nine of diamonds, the eight of clubs and the seven of
// hearts. Stack 1: the king of hearts closed under the ten of spades. Stack 2: the four of diamonds
// closed under the six of spades and the five of diamonds. Stack 3: the seven of clubs alone. The
// foundations hold clubs to four, diamonds to three, hearts to six and spades to five; every other
// card lies closed on stacks 4 .. 6 under one open card, but for the last three, which stay in the
// deck: the jack, queen and king of spades.
void LayTable(RulesHarness& h) {
  RulesSupport::ClearTable(h);
  const auto lay = [&](int stack, const std::vector<CardKey>& cards, int closed) {
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
      Put(h, Stack(h, stack), cards[static_cast<std::size_t>(i)], i, i >= closed);
    }
  };
  lay(0, {C(5), D(9), C(8), H(7)}, 1);
  lay(1, {H(13), S(10)}, 1);
  lay(2, {D(4), S(6), D(5)}, 1);
  lay(3, {C(7)}, 0);
  const auto found = [&](int foundation, CardKey (*suit)(int), int top) {
    for (int r = 1; r <= top; ++r) Put(h, Found(h, foundation), suit(r), r - 1, true);
  };
  found(0, C, 4);
  found(1, D, 3);
  found(2, H, 6);
  found(3, S, 5);
  std::vector<CardKey> rest;
  for (GameEntity* card : h.Cards()) {
    const CardKey key = card->cardKey()->Value;
    if (card->isInDeck() && key != S(11) && key != S(12) && key != S(13)) rest.push_back(key);
  }
  ASSERT_EQ(rest.size(), 21U);
  for (int s = 0; s < 3; ++s) {
    lay(4 + s, std::vector<CardKey>(rest.begin() + 7 * s, rest.begin() + 7 * (s + 1)), 6);
  }
}

TEST(GameE2E, DragsUndoAndARecycleOfTheDeck) {
  TestSupport::TempDir data;
  RulesHarness h;
  h.SaveToFiles(data.path());
  // Held sideways, the stacks grow away from the foundations and each card's middle stays in view.
  h.playerSettings->settings->OrientationType = Shell::EOrientationType::Horizontal;
  RulesSupport::DealAndSettle(h);
  ASSERT_FALSE(HasFailure());
  LayTable(h);
  ASSERT_FALSE(HasFailure());
  // The table laid by hand takes the place of the dealt one as the round's first snapshot.
  h.saver->RemoveAllMoves();
  h.action().CreateEntity()->isAddOrder(true);
  ASSERT_TRUE(h.FramesUntil([&] { return History(h) == 1; }, 5));
  const TableState laid = ReadTable(h);
  const int startFrame = h.frame();
  const int startSnapshots = Snapshots(h);
  ASSERT_EQ(h.game().gameStage()->Value, EGameStage::Trick);
  ASSERT_EQ(h.game().moves()->Value, 0);
  ASSERT_EQ(h.game().score()->Value, 0);
  const Shell::GameSettings& settings = *h.gameSettings->settings;
  const auto place = [&](int stack, int order) {
    return Stack(h, stack).position()->Value + Ecs::Utils::EcsCardUtils::StackOffset(settings, true, order);
  };

  // The nine of diamonds with the two cards on it dragged onto the ten of spades: the run keeps
  // its order on its new stack, and the five of clubs under it turns up for 15.
  int released = 0;
  DragAndDrop(h, h.Card(D(9)), h.Card(S(10))->position()->Value, released);
  ASSERT_FALSE(HasFailure());
  const std::vector<CardKey> stack1{H(13), S(10), D(9), C(8), H(7)};
  const auto cards1 = h.StackCards(&Stack(h, 1));
  ASSERT_EQ(cards1.size(), stack1.size());
  for (int i = 0; i < static_cast<int>(stack1.size()); ++i) {
    GameEntity* card = cards1[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_EQ(card->cardKey()->Value, stack1[static_cast<std::size_t>(i)]);
    EXPECT_EQ(card->orderIndex()->Value, i);
    EXPECT_EQ(card->isFrontUp(), i > 0);
    const glm::vec3 rest = card->startPosition()->Value.Position;
    EXPECT_LT(glm::distance(rest, place(1, i)), 1e-4F);
  }
  ExpectAtRest(h);
  EXPECT_EQ(Stack(h, 1).lastCard()->Value, H(7));
  ASSERT_EQ(h.StackCards(&Stack(h, 0)).size(), 1U);
  EXPECT_TRUE(h.Card(C(5))->isFrontUp());
  EXPECT_TRUE(h.Card(C(5))->isAvailable());
  EXPECT_EQ(Stack(h, 0).lastCard()->Value, C(5));
  EXPECT_EQ(h.game().moves()->Value, 1);
  EXPECT_EQ(h.game().score()->Value, 15);
  // The move's snapshot comes two frames after the drop, once the carried cards are set down.
  ASSERT_TRUE(h.FramesUntil([&] { return Snapshots(h) == startSnapshots + 1; }, 5));
  EXPECT_EQ(h.frame() - released, 2);
  EXPECT_EQ(History(h), 2);
  const TableState afterRun = ReadTable(h);

  // The six of spades with the five of diamonds, dropped onto the seven of clubs (a black card on
  // a black one) and then onto the bare table: each time both come back where they lay, no move is
  // counted and no snapshot is taken.
  for (const glm::vec3 to : {h.Card(C(7))->position()->Value, glm::vec3(35.0F, 0.0F, 15.0F)}) {
    SCOPED_TRACE(to.z);
    DragAndDrop(h, h.Card(S(6)), to, released);
    ASSERT_FALSE(HasFailure());
    h.Frames(5);
    EXPECT_EQ(ReadTable(h), afterRun);
    ExpectAtRest(h);
    EXPECT_EQ(h.game().moves()->Value, 1);
    EXPECT_EQ(h.game().score()->Value, 15);
    EXPECT_EQ(Snapshots(h), startSnapshots + 1);
  }

  // The five of clubs, now the only card of stack 0, dragged onto the four of clubs: the stack is
  // left without a top card and nothing turns up.
  DragAndDrop(h, h.Card(C(5)), h.Card(C(4))->position()->Value, released);
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(h.Card(C(5))->isInFoundation());
  EXPECT_EQ(h.Card(C(5))->owner()->Uid, Found(h, 0).uid()->Value);
  EXPECT_EQ(h.Card(C(5))->orderIndex()->Value, 4);
  EXPECT_EQ(Found(h, 0).lastCard()->Value, C(5));
  EXPECT_FALSE(Stack(h, 0).hasLastCard());
  EXPECT_EQ(h.game().moves()->Value, 2);
  EXPECT_EQ(h.game().score()->Value, 15);
  ASSERT_TRUE(h.FramesUntil([&] { return Snapshots(h) == startSnapshots + 2; }, 5));
  EXPECT_EQ(h.frame() - released, 2);
  EXPECT_EQ(History(h), 3);

  // Two undos walk back to the laid table, each dropping the last entry; a third applies the
  // oldest entry again. Undo counts nothing and takes nothing back from the score or the moves.
  struct Step {
    const TableState& table;
    int history;
  };
  for (const Step& step : {Step{afterRun, 2}, Step{laid, 1}, Step{laid, 1}}) {
    SCOPED_TRACE(step.history);
    Undo(h);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(ReadTable(h), step.table);
    ExpectAtRest(h);
    EXPECT_EQ(History(h), step.history);
    EXPECT_EQ(h.game().moves()->Value, 2);
    EXPECT_EQ(h.game().score()->Value, 15);
  }
  EXPECT_FALSE(h.Card(C(5))->isFrontUp());
  EXPECT_FALSE(h.Card(C(5))->isAvailable());
  EXPECT_EQ(Snapshots(h), startSnapshots + 2);

  // The deck drawn through: each card goes face up to the newest slot, the older ones move down
  // the fan and only the newest may be played.
  const Core::Models::TransformList& points = *h.layout.FromDeckPlaces;
  std::vector<CardKey> firstPass;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    TapDeck(h);
    ASSERT_FALSE(HasFailure());
    GameEntity* drawn = UpperDeckTop(h);
    ASSERT_NE(drawn, nullptr);
    firstPass.push_back(drawn->cardKey()->Value);
    for (int k = 0; k <= i; ++k) {
      GameEntity* card = h.Card(firstPass[static_cast<std::size_t>(i - k)]);
      EXPECT_TRUE(card->isInUpperDeck());
      EXPECT_FALSE(card->isInDeck());
      EXPECT_TRUE(card->isFrontUp());
      EXPECT_EQ(card->orderIndex()->Value, k);
      EXPECT_EQ(card->isAvailable(), k == 0);
      EXPECT_EQ(card->startPosition()->Value.Position, points[static_cast<std::size_t>(3 - k)].Position);
    }
    EXPECT_EQ(h.game().moves()->Value, 3 + i);
    EXPECT_EQ(Snapshots(h), startSnapshots + 3 + i);
  }
  EXPECT_EQ(firstPass.size(), 3U);
  for (GameEntity* card : h.Cards()) EXPECT_FALSE(card->isInDeck());
  // The empty deck tapped: the tap moves the fan down one place as for a draw, finds no card, and
  // the upper deck goes back face down keeping those orders; no move is counted and the score stays,
  // but the recycle is a snapshot of its own.
  TapDeck(h);
  ASSERT_FALSE(HasFailure());
  for (int k = 0; k < 3; ++k) {
    GameEntity* card = h.Card(firstPass[static_cast<std::size_t>(2 - k)]);
    SCOPED_TRACE(k);
    EXPECT_TRUE(card->isInDeck());
    EXPECT_FALSE(card->isInUpperDeck());
    EXPECT_FALSE(card->isFrontUp());
    EXPECT_FALSE(card->isAvailable());
    EXPECT_EQ(card->orderIndex()->Value, k + 1);
    EXPECT_EQ(card->startPosition()->Value.Position, h.game().deckEntity()->position()->Value);
  }
  ExpectAtRest(h);
  EXPECT_EQ(h.game().moves()->Value, 5);
  EXPECT_EQ(h.game().score()->Value, 15);
  EXPECT_EQ(Snapshots(h), startSnapshots + 6);
  const TableState recycled = ReadTable(h);
  // The next pass draws in the order of the first; an undone draw goes back to the top of the deck
  // and is drawn again.
  TapDeck(h);
  ASSERT_FALSE(HasFailure());
  ASSERT_NE(UpperDeckTop(h), nullptr);
  EXPECT_EQ(UpperDeckTop(h)->cardKey()->Value, firstPass[0]);
  EXPECT_EQ(h.game().moves()->Value, 6);
  ASSERT_EQ(Snapshots(h), startSnapshots + 7);
  Undo(h);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(ReadTable(h), recycled);
  EXPECT_EQ(h.game().moves()->Value, 6);
  std::vector<CardKey> secondPass;
  for (int i = 0; i < 3; ++i) {
    TapDeck(h);
    ASSERT_FALSE(HasFailure());
    ASSERT_NE(UpperDeckTop(h), nullptr);
    secondPass.push_back(UpperDeckTop(h)->cardKey()->Value);
  }
  EXPECT_EQ(secondPass, firstPass);
  EXPECT_EQ(h.game().moves()->Value, 9);
  EXPECT_EQ(h.game().score()->Value, 15);
  ASSERT_TRUE(h.FramesUntil([&] { return Snapshots(h) == startSnapshots + 10; }, 5));
  // The recycle and the undone draw are in the history; the draw that was undone is not.
  EXPECT_EQ(History(h), 1 + 4 + 3);
  // The frames of the play, from the rules' timings. A drag here is its pick-up frame, four
  // two-frame steps and the frame of the release: 10. The cards it carried come down one frame
  // later; a move's snapshot comes two frames after the release. A glide closes 26/30 of its way
  // each frame and ends within 0.01 of its place, so the trips here (10 to 15 units) take four
  // frames after the frame of their command, and a glide to where the card already lies one.
  //   the run onto the ten of spades, to its snapshot:        10 + 2
  //   the two refused drops, the carried card, five frames:   2 * (10 + 1 + 5)
  //   the five of clubs onto its foundation, to its snapshot: 10 + 2
  //   two undos gliding back, a third leaving all in place:   2 * (1 + 4) + (1 + 1)
  //   eight taps on the deck (seven draws, the recycle) and
  //   the undone draw:                                        9 * (1 + 4)
  EXPECT_EQ(h.frame() - startFrame, (10 + 2) + 2 * (10 + 1 + 5) + (10 + 2) + (2 * (1 + 4) + (1 + 1)) + 9 * (1 + 4));

  // The next autosave: a fresh reading of the folder finds the live table, the moves and the time.
  const int saves = h.log->Count("SaveCards");
  ASSERT_TRUE(h.FramesUntil([&] { return h.log->Count("SaveCards") > saves; }, 2 * Frame30 + 1));
  Shell::SaveGameService files(data.path());
  const auto saved = files.GameSaveState();
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->CardData.size(), 52U);
  for (const Shell::CardSaveValues& values : saved->CardData) {
    SCOPED_TRACE(values.CardKey.ToString());
    GameEntity* card = h.Card(values.CardKey);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(values.Owner, card->owner()->Uid);
    EXPECT_EQ(values.OrderIndex, card->orderIndex()->Value);
    EXPECT_EQ(values.IsFrontUp, card->isFrontUp());
    EXPECT_EQ(values.IsAvailable, card->isAvailable());
    EXPECT_EQ(values.IsInUpperDeck, card->isInUpperDeck());
    EXPECT_LT(glm::distance(glm::vec3(values.Position), card->position()->Value), 1e-4F);
  }
  ASSERT_TRUE(files.MovesAndTime());
  EXPECT_EQ(files.MovesAndTime()->Moves, 9);
  // The fourth two-second save since the start: seven whole seconds of play, for the clock runs
  // from frame 6, the first after the first stack of the deal got its one card (235 frames).
  EXPECT_EQ(h.frame(), 4 * 2 * Frame30);
  EXPECT_EQ(files.MovesAndTime()->Timer->ToInt(), h.game().timer()->Value->ToInt());
  EXPECT_EQ(files.MovesAndTime()->Timer->ToInt(), 7);
  // One game, its hud and nothing closed; no touch opened the in-game menu.
  EXPECT_EQ(h.signalCount("SignalGameStart"), 1);
  EXPECT_EQ(h.signalCount("SignalRoundStart"), 1);
  EXPECT_EQ(h.signalCount("SignalOpenInGameMenu"), 0);
  EXPECT_EQ(h.windows(), (std::vector<std::string>{"Ui::Windows::GameHudWindow"}));
  EXPECT_TRUE(h.strayBacks().empty());
}

}  // namespace
