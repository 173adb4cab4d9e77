/*
 * Runs the start of a solitaire scene in a RulesHarness and checks what stands on the table: the
 * order in which entities are made, the timing of the deal, and the choice between a new deal and
 * a saved table. Layout, settings and saved state are set on the harness before Start, and Frames
 * then moves the scene on; piles and cards exist after two frames. SavedTable builds a valid
 * 52-card state that tests reshape through Record, Put and Pile. A refused table leaves a warning
 * in the engine log and the scene deals afresh.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "model/ContextsExtensions.h"
#include "model/generated/ActionMatcher.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using RulesSupport::RulesHarness;

// The frame after Start in which piles and cards are made and the deal begins. Later timings are
// written as offsets from it, so they move together if the start sequence gets longer.
constexpr int DealStartFrame = 2;

// The entity must be non-null and already carry a uid, since neither is checked here.
int Uid(GameEntity* entity) { return entity->uid()->Value._value; }

// Cards in the stacks of start counts 1 to 7 after `ticks` deal ticks.
int DealtAfter(int ticks) {
  // Each tick gives one card to every stack still short of its start count, so a stack holds
  // min(count, ticks). One tick gives 7 cards, two give 1 + 6 * 2 = 13, three give 18, and from
  // the seventh tick on the sum stays at 28.
  int dealt = 0;
  for (int count = 1; count <= 7; ++count) dealt += std::min(count, ticks);
  return dealt;
}

// Follows one new game up to frame 352. Uids are handed out in order of creation, so the expected
// numbers also fix that order: 0 camera, 1 table, 2 deck, 3 upper deck, 4 to 10 stacks, 11 to 14
// foundations, 15 to 66 cards.
TEST(TableSetup, StartOfSceneTimelineFrameByFrame) {
  RulesHarness h;
  h.Start();
  // Initialisation: camera and table (uids 0 and 1), the score entity, the round request, the signal.
  GameEntity* camera = h.game().cameraEntity();
  GameEntity* table = h.game().tableEntity();
  // ASSERT ends the test here, because the checks below dereference both pointers.
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Uid(camera), 0);
  EXPECT_EQ(Uid(table), 1);
  EXPECT_EQ(camera->prefab()->Value, "Camera_Vert");
  EXPECT_EQ(table->prefab()->Value, "Table_Vert");
  EXPECT_EQ(h.game().score()->Value, 0);
  EXPECT_EQ(h.game().moves()->Value, 0);
  EXPECT_EQ(*h.game().timer()->Value, ::Utils::Timer(0, 0));
  EXPECT_EQ(h.action().GetGroup(ActionMatcher::StartNewRound()).count(), 1U);
  EXPECT_EQ(h.contexts().signal().count(), 1U);
  EXPECT_EQ(h.signalCount("SignalGameStart"), 1);

  // Frame 1: the round is requested for the next pass; camera and table get their objects.
  h.Frames(1);
  EXPECT_EQ(h.action().GetGroup(ActionMatcher::GoNextStage()).count(), 1U);
  EXPECT_TRUE(table->hasLink());
  EXPECT_EQ(table->engineInstanceId()->EngineInstanceID, table->link()->View->EngineInstanceId());
  EXPECT_TRUE(table->hasTableSettings());
  EXPECT_TRUE(camera->hasTransform());
  // The stage request is still waiting and no pile exists: it takes effect in the next pass, not
  // in the one that raised it.
  EXPECT_EQ(h.game().deckEntity(), nullptr);
  EXPECT_TRUE(h.Cards().empty());

  // Frame 2: piles, then the cards; the deal request raised in this pass is handled in it too.
  h.Frames(1);
  EXPECT_EQ(Uid(h.game().deckEntity()), 2);
  EXPECT_EQ(Uid(h.game().upperDeckEntity()), 3);
  const auto stacks = h.Stacks();
  ASSERT_EQ(stacks.size(), 7U);
  for (int i = 0; i < 7; ++i) {
    // Index 0 is uid 4 with start count 1, index 6 is uid 10 with start count 7.
    EXPECT_EQ(Uid(stacks[i]), 4 + i);
    EXPECT_EQ(stacks[i]->cardStackStartCount()->value, i + 1);
    EXPECT_EQ(stacks[i]->owner()->Uid, table->uid()->Value);
  }
  const auto foundations = h.Foundations();
  ASSERT_EQ(foundations.size(), 4U);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Uid(foundations[i]), 11 + i);
    EXPECT_EQ(foundations[i]->index()->Value, i + 1);
  }
  const auto cards = h.Cards();
  // The loop below indexes 52 entries, so a shorter list has to stop the test.
  ASSERT_EQ(cards.size(), 52U);
  for (int i = 0; i < 52; ++i) {
    SCOPED_TRACE(cards[i]->cardKey()->Value.ToString());
    EXPECT_EQ(Uid(cards[i]), 15 + i);
    EXPECT_TRUE(cards[i]->isInDeck());
    EXPECT_FALSE(cards[i]->isFrontUp());
    EXPECT_FALSE(cards[i]->isAvailable());
    EXPECT_TRUE(cards[i]->hasLink());
    EXPECT_EQ(cards[i]->position()->Value, h.layout.DeckPlace.Position);
  }
  // The injected deck draws the last index each time: the order is C 2 .. S A.
  EXPECT_EQ(cards.front()->cardKey()->Value, CardKey(ECardSuit::Clubs, ECardRank::Two));
  EXPECT_EQ(cards.back()->cardKey()->Value, CardKey(ECardSuit::Spades, ECardRank::A));
  EXPECT_EQ(h.game().gameStage()->Value, EGameStage::DealCards);
  EXPECT_EQ(h.log->Count("PlayFx cardFan"), 1);
  // No request is left over: the chain from StartNewRound to the deal is used up by the end of
  // this pass.
  EXPECT_EQ(h.action().count(), 0U);

  // One card per stack every three frames, counted from the deal's frame.
  for (int frame = DealStartFrame + 1; frame <= DealStartFrame + 22; ++frame) {
    // One frame per turn keeps the harness in step with the loop's own frame number.
    h.Frames(1);
    SCOPED_TRACE("frame " + std::to_string(frame));
    // The integer division turns frames into ticks: frame 4 gives 0 cards, frame 5 the first 7,
    // frame 8 gives 13, and frame 23 completes the 28, which frame 24 must leave unchanged.
    EXPECT_EQ(h.CardsInStacks(), DealtAfter((frame - DealStartFrame) / 3));
    // The stage changes with the first cards dealt at frame 5, not with the last ones at frame 23,
    // so Trick already holds while cards are still arriving.
    const EGameStage stage = frame < DealStartFrame + 3 ? EGameStage::DealCards : EGameStage::Trick;
    EXPECT_EQ(h.game().gameStage()->Value, stage);
  }

  // The first undo snapshot 45 frames after the deal started.
  h.Frames(DealStartFrame + 44 - h.frame());
  // This is frame 46, one too early for the snapshot. Checking here and again one frame later pins
  // the event to exactly 45 frames after the deal's start.
  EXPECT_EQ(h.log->Count("AddToOrder"), 0);
  h.Frames(1);
  EXPECT_EQ(h.log->Count("AddToOrder"), 1);
  // The newest snapshot covers the whole table, not just the cards dealt to stacks.
  ASSERT_EQ(h.saver->cardHistory.back()->size(), 52U);
  EXPECT_EQ(h.saver->stackHistory.back()->size(), 7U);
  EXPECT_EQ(h.saver->foundationHistory.back()->size(), 4U);

  // The round start's banner, then the cards' banner 350 frames after they were made.
  EXPECT_EQ(h.log->Count("BannerManager Show"), 1);
  // From frame 47 this advances 304 frames to 351; the single step that follows reaches 352, which
  // is 2 + 350.
  h.Frames(DealStartFrame + 349 - h.frame());
  EXPECT_EQ(h.log->Count("BannerManager Show"), 1);
  h.Frames(1);
  EXPECT_EQ(h.log->Count("BannerManager Show"), 2);
  EXPECT_EQ(h.log->Count("BannerManager Show (not a default request)"), 0);
}

TEST(TableSetup, OrientationChoosesTemplatesAndCameraButNotTheTable) {
  struct Case {
    Shell::EOrientationType orientation;
    const char* camera;
    const char* table;
    float cameraX;
  };
  // The expected x differs between the cases, so it shows which of the two camera transforms was
  // used.
  const Case cases[] = {{Shell::EOrientationType::Vertical, "Camera_Vert", "Table_Vert", 2.0F},
                        {Shell::EOrientationType::Horizontal, "Camera", "Table", 1.0F}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera);
    RulesHarness h;
    // The settings have to be in place before Start, because the checks follow it directly with no
    // frame in between.
    h.playerSettings->settings->OrientationType = c.orientation;
    h.gameSettings->settings->CameraHorizTransform.Position = glm::vec3(1.0F, 50.0F, 0.0F);
    h.gameSettings->settings->CameraVertTransform.Position = glm::vec3(2.0F, 50.0F, 0.0F);
    // One table transform serves both orientations; for the table only the template name changes.
    h.gameSettings->settings->TableTransform.Position = glm::vec3(0.0F, -1.0F, 0.0F);
    h.Start();
    EXPECT_EQ(h.game().cameraEntity()->prefab()->Value, c.camera);
    EXPECT_EQ(h.game().tableEntity()->prefab()->Value, c.table);
    EXPECT_EQ(h.game().cameraEntity()->position()->Value.x, c.cameraX);
    EXPECT_EQ(h.game().tableEntity()->position()->Value, glm::vec3(0.0F, -1.0F, 0.0F));
  }
}

// One pile is made per place in the layout. With 8 and 3 places instead of the usual 7 and 4,
// start counts and foundation indexes still run on from 1 to the last pile.
TEST(TableSetup, LayoutCountsDecideThePiles) {
  RulesHarness h;
  h.layout.CardPlaces->resize(8);
  h.layout.Foundations->resize(3);
  h.Start();
  h.Frames(2);
  const auto stacks = h.Stacks();
  ASSERT_EQ(stacks.size(), 8U);
  EXPECT_EQ(stacks.back()->cardStackStartCount()->value, 8);
  ASSERT_EQ(h.Foundations().size(), 3U);
  EXPECT_EQ(h.Foundations().back()->index()->Value, 3);
  // The upper deck holds the layout's own list.
  EXPECT_EQ(h.game().upperDeck()->points, h.game().tableEntity()->tableSettings()->Value.FromDeckPlaces);
}

// A table the rules could have saved: the default deck order, uids as every scene gives them.
struct SavedTable {
  // These are the uids a new scene gives its piles. They hold for the layout with 7 stacks, since
  // the foundations are numbered after the stacks: 4 + 7 = 11.
  static constexpr int Deck = 2;
  static constexpr int FirstStack = 4;
  static constexpr int FirstFoundation = 11;

  // Shared with the harness's saver, so a test can still compare the records after the scene has
  // been restored from them.
  std::shared_ptr<Shell::CardSaveState> state = std::make_shared<Shell::CardSaveState>();

  SavedTable() {
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 2; rank <= 14; ++rank) {
        Shell::CardSaveValues value;
        value.CardKey = CardKey(static_cast<ECardSuit>(suit), static_cast<ECardRank>(rank));
        value.Owner = ::Utils::Uid(Deck);
        // The size is read before the push, so the records are numbered 0 to 51. The x coordinate
        // uses the same number, which gives each card its own position and makes a mix-up between
        // cards visible.
        value.OrderIndex = static_cast<int>(state->CardData.size());
        value.Position = glm::vec3(static_cast<float>(state->CardData.size()), 0.5F, 0.0F);
        state->CardData.push_back(value);
      }
    }
    // Clubs ace on the first foundation, diamonds king alone on the first stack, hearts five drawn.
    Put({ECardSuit::Clubs, ECardRank::A}, FirstFoundation, 0, true);
    Put({ECardSuit::Diamonds, ECardRank::K}, FirstStack, 0, true);
    // A drawn card still belongs to the deck; only IsInUpperDeck tells it from the undrawn ones.
    // The three cards changed here leave gaps in the orders of the remaining deck, and the restore
    // accepts those, unlike a gap in a stack.
    Shell::CardSaveValues& drawn = Record({ECardSuit::Hearts, ECardRank::Five});
    drawn.IsInUpperDeck = true;
    drawn.IsFrontUp = true;
    drawn.IsAvailable = true;
    drawn.OrderIndex = 0;
  }

  // Returns a reference into CardData, valid until the vector grows or shrinks. If a key occurs
  // twice the first record wins; an absent key throws, so a mistake in a test's setup cannot pass
  // unnoticed.
  Shell::CardSaveValues& Record(const CardKey& key) {
    for (auto& value : state->CardData) {
      if (value.CardKey == key) return value;
    }
    throw std::logic_error("no such card");
  }

  // Places the card as if it lay alone, naming it as its own pile's last card; Pile corrects that
  // for several cards. Position and IsInUpperDeck keep their values, so a drawn card has to be
  // cleared separately.
  void Put(const CardKey& key, int owner, int order, bool top) {
    Shell::CardSaveValues& value = Record(key);
    value.Owner = ::Utils::Uid(owner);
    value.OrderIndex = order;
    value.IsFrontUp = top;
    value.IsAvailable = top;
    value.LastCardInStack = key;
  }

  // Lays the cards on the pile from the bottom up at orders 0, 1, ..., face up from faceUpFrom on,
  // every record naming the top card as the pile's last card, as the rules save a pile.
  void Pile(int owner, const std::vector<CardKey>& cards, std::size_t faceUpFrom) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
      Put(cards[i], owner, static_cast<int>(i), i >= faceUpFrom);
      // Put has just written the card's own key here. For a nine with an eight on it the orders
      // are 0 and 1, and both records must name the eight.
      Record(cards[i]).LastCardInStack = cards.back();
    }
  }
};

// Uid 5, a stack that SavedTable leaves empty, so a test can lay a whole pile there from order 0.
constexpr int SecondStack = SavedTable::FirstStack + 1;
constexpr CardKey SpadesNine{ECardSuit::Spades, ECardRank::Nine};
constexpr CardKey HeartsEight{ECardSuit::Hearts, ECardRank::Eight};
constexpr CardKey ClubsSeven{ECardSuit::Clubs, ECardRank::Seven};
constexpr CardKey DiamondsTwo{ECardSuit::Diamonds, ECardRank::Two};

TEST(TableSetup, SavedTableIsRestoredCardByCard) {
  RulesHarness h;
  SavedTable saved;
  h.saver->savedTable = saved.state;
  h.Start();
  h.Frames(2);
  EXPECT_EQ(h.game().gameStage()->Value, EGameStage::Trick);
  EXPECT_EQ(h.log->Count("PlayFx cardFan"), 0);
  // A running deal would add cards every three frames. After ten more frames the diamonds king is
  // still the only card in a stack, so nothing was dealt on top of the restored table.
  h.Frames(10);
  EXPECT_EQ(h.CardsInStacks(), 1);
  for (const Shell::CardSaveValues& record : saved.state->CardData) {
    SCOPED_TRACE(record.CardKey.ToString());
    GameEntity* card = h.Card(record.CardKey);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->owner()->Uid, record.Owner);
    EXPECT_EQ(card->orderIndex()->Value, record.OrderIndex);
    EXPECT_EQ(card->isAvailable(), record.IsAvailable);
    EXPECT_EQ(card->isFrontUp(), record.IsFrontUp);
    EXPECT_EQ(card->isInUpperDeck(), record.IsInUpperDeck);
    const int owner = record.Owner._value;
    // The deck owns both undrawn and drawn cards, so the owner alone does not decide this; the
    // hearts five has owner 2 and yet is not in the deck.
    EXPECT_EQ(card->isInDeck(), owner == SavedTable::Deck && !record.IsInUpperDeck);
    EXPECT_EQ(card->isInStack(), owner == SavedTable::FirstStack);
    EXPECT_EQ(card->isInFoundation(), owner == SavedTable::FirstFoundation);
    EXPECT_EQ(card->position()->Value, record.Position);
    EXPECT_EQ(card->startPosition()->Value.Position, record.Position);
  }
  EXPECT_EQ(h.Stacks()[0]->lastCard()->Value, CardKey(ECardSuit::Diamonds, ECardRank::K));
  EXPECT_EQ(h.Foundations()[0]->lastCard()->Value, CardKey(ECardSuit::Clubs, ECardRank::A));
  // A stack without cards has no last card at all, rather than one holding the empty key.
  EXPECT_FALSE(h.Stacks()[1]->hasLastCard());
}

// Each case takes a fresh SavedTable, which restores as it stands, and spoils it in one way. The
// outcome must be the same throughout: a warning, 52 cards back in the deck and a new deal.
TEST(TableSetup, SavedTableThatCannotBeRestoredIsLoggedAndANewGameIsDealt) {
  using Edit = std::function<void(SavedTable&)>;
  struct Case {
    const char* name;
    Edit edit;
  };
  const Case cases[] = {
      {"no cards", [](SavedTable& t) { t.state->CardData.clear(); }},
      {"51 cards", [](SavedTable& t) { t.state->CardData.pop_back(); }},
      {"a card twice", [](SavedTable& t) { t.state->CardData.back().CardKey = t.state->CardData.front().CardKey; }},
      {"the empty key", [](SavedTable& t) { t.state->CardData.back().CardKey = CardKey(); }},
      {"owned by the camera", [](SavedTable& t) { t.state->CardData[5].Owner = ::Utils::Uid(0); }},
      {"owned by nothing", [](SavedTable& t) { t.state->CardData[5].Owner = ::Utils::Uid(999); }},
      {"upper deck card in a stack",
       [](SavedTable& t) { t.Record({ECardSuit::Hearts, ECardRank::Five}).Owner = ::Utils::Uid(SavedTable::FirstStack); }},
      {"stack whose last card is the empty key",
       [](SavedTable& t) { t.Record({ECardSuit::Diamonds, ECardRank::K}).LastCardInStack = CardKey(); }},
      {"stack whose last card lies elsewhere",
       [](SavedTable& t) { t.Record({ECardSuit::Diamonds, ECardRank::K}).LastCardInStack = {ECardSuit::Spades, ECardRank::Two}; }},
      {"order past the deck", [](SavedTable& t) { t.state->CardData[3].OrderIndex = 52; }},
      {"negative order", [](SavedTable& t) { t.state->CardData[3].OrderIndex = -1; }},
      // Tables the rules can never make.
      {"two cards of a stack at one order",
       [](SavedTable& t) {
         // Pile assigns orders 0 and 1; the next line makes them 0 and 0.
         t.Pile(SecondStack, {SpadesNine, HeartsEight}, 0);
         t.Record(HeartsEight).OrderIndex = 0;
       }},
      {"a gap in a stack's orders",
       [](SavedTable& t) {
         // The orders become 0 and 2, so place 1 is empty although both numbers are within the
         // deck's range.
         t.Pile(SecondStack, {SpadesNine, HeartsEight}, 0);
         t.Record(HeartsEight).OrderIndex = 2;
       }},
      {"a stack whose last card is not its top card",
       [](SavedTable& t) {
         // Both records agree on the nine, but the eight lies above it at order 1. Agreement
         // between the records is therefore not enough; the named card must be the top one.
         t.Pile(SecondStack, {SpadesNine, HeartsEight}, 0);
         for (const CardKey& key : {SpadesNine, HeartsEight}) t.Record(key).LastCardInStack = SpadesNine;
       }},
      {"a face-down card on a face-up one",
       [](SavedTable& t) {
         // From the bottom up the pile is then face up, face down, face up, while ranks and
         // colours still fit.
         t.Pile(SecondStack, {SpadesNine, HeartsEight, ClubsSeven}, 0);
         t.Record(HeartsEight).IsFrontUp = false;
       }},
      {"a face-up run in one colour",
       [](SavedTable& t) { t.Pile(SecondStack, {SpadesNine, {ECardSuit::Clubs, ECardRank::Eight}}, 0); }},
      {"a face-up run that does not descend",
       [](SavedTable& t) { t.Pile(SecondStack, {HeartsEight, SpadesNine}, 0); }},
      {"every card on one stack",
       [](SavedTable& t) {
         std::vector<CardKey> all;
         for (const auto& record : t.state->CardData) all.push_back(record.CardKey);
         // Clears the flag of the drawn hearts five, which would otherwise have the table refused
         // as an upper deck card in a stack and hide what this case is about.
         for (auto& record : t.state->CardData) record.IsInUpperDeck = false;
         t.Pile(SecondStack, all, 0);
       }},
      {"a foundation that does not start with the ace",
       [](SavedTable& t) { t.Pile(SavedTable::FirstFoundation + 1, {DiamondsTwo}, 0); }},
      {"a foundation of two suits",
       [](SavedTable& t) {
         // The ace already lies here at order 0 and is written again; the two follows at order 1.
         // The ranks climb correctly and only the suit is wrong.
         t.Pile(SavedTable::FirstFoundation, {{ECardSuit::Clubs, ECardRank::A}, DiamondsTwo}, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    SavedTable saved;
    // The edit comes before the table is handed over and before Start, so the scene only meets the
    // spoiled state.
    c.edit(saved);
    h.saver->savedTable = saved.state;
    h.Start();
    h.Frames(2);
    // Only the system's tag is matched, so the wording of the reason can differ from case to case.
    EXPECT_TRUE(h.engineLog().Contains(Engine::Core::LogType::Warning, "[CardInitializeSystem]"));
    EXPECT_EQ(h.game().gameStage()->Value, EGameStage::DealCards);
    ASSERT_EQ(h.Cards().size(), 52U);
    for (GameEntity* card : h.Cards()) {
      // Nothing of the refused table may survive, not even in part: the orders are 0 instead of
      // the saved 0 to 51, and the first stack has lost its king.
      EXPECT_TRUE(card->isInDeck());
      EXPECT_FALSE(card->isInUpperDeck());
      EXPECT_EQ(card->orderIndex()->Value, 0);
    }
    EXPECT_FALSE(h.Stacks()[0]->hasLastCard());
  }
}

// The counterpart to the refusals. The hidden diamonds four and two, at orders 0 and 1, form no
// valid run and need not, while the face-up nine, eight and seven descend in alternating colours.
TEST(TableSetup, PilesTheRulesCanMakeAreRestored) {
  RulesHarness h;
  SavedTable saved;
  // Two hidden cards under a run of three; a foundation from the ace to the three.
  saved.Pile(SecondStack, {{ECardSuit::Diamonds, ECardRank::Four}, DiamondsTwo, SpadesNine, HeartsEight, ClubsSeven}, 2);
  // The ace is already on this foundation; the pile rewrites it at order 0 and adds the two and
  // three, which makes the three the last card.
  saved.Pile(SavedTable::FirstFoundation,
             {{ECardSuit::Clubs, ECardRank::A}, {ECardSuit::Clubs, ECardRank::Two}, {ECardSuit::Clubs, ECardRank::Three}}, 0);
  h.saver->savedTable = saved.state;
  h.Start();
  h.Frames(2);
  // The missing warning matters as much as the stage, because a refused table would also leave 52
  // cards in play.
  EXPECT_FALSE(h.engineLog().Contains(Engine::Core::LogType::Warning, "[CardInitializeSystem]"));
  EXPECT_EQ(h.game().gameStage()->Value, EGameStage::Trick);
  EXPECT_EQ(h.Stacks()[1]->lastCard()->Value, ClubsSeven);
  EXPECT_EQ(h.Foundations()[0]->lastCard()->Value, CardKey(ECardSuit::Clubs, ECardRank::Three));
}

// Whether the saved game comes back is decided once, by the check of the table: its moves and
// time come back with a table that is restored, and a new deal starts at 0 moves and 0:00.
TEST(TableSetup, SavedMovesAndTimeComeBackOnlyWithTheRestoredTable) {
  struct Case {
    const char* name;
    bool table;
    bool refused;
  };
  for (const Case c : {Case{"restored table", true, false}, Case{"refused table", true, true},
                       Case{"no table", false, false}}) {
    SCOPED_TRACE(c.name);
    RulesHarness h;
    // Moves and time are saved in all three cases, so only the fate of the table can explain a
    // difference in the result.
    h.saver->movesAndTime = std::make_shared<Shell::MovesAndTime>();
    h.saver->movesAndTime->Moves = 37;
    h.saver->movesAndTime->Timer = std::make_shared<::Utils::Timer>(3, 20);
    SavedTable saved;
    // A negative order is one of the reasons for refusal tested above.
    if (c.refused) saved.Record(HeartsEight).OrderIndex = -1;
    if (c.table) h.saver->savedTable = saved.state;
    h.Start();
    EXPECT_EQ(h.game().score()->Value, 0);
    h.Frames(2);
    EXPECT_EQ(h.game().gameStage()->Value, c.table && !c.refused ? EGameStage::Trick : EGameStage::DealCards);
    h.Frames(1);
    if (c.table && !c.refused) {
      EXPECT_EQ(h.game().moves()->Value, 37);
      // 3:20 is 3 * 60 + 20 = 200 seconds. The check is a lower bound because the clock may
      // already have moved on.
      EXPECT_GE(h.game().timer()->Value->ToInt(), 200);
    } else {
      EXPECT_EQ(h.game().moves()->Value, 0);
      EXPECT_EQ(*h.game().timer()->Value, ::Utils::Timer(0, 0));
      // The limit of 300 frames makes a stage that never arrives fail the test instead of looping
      // forever.
      ASSERT_TRUE(h.FramesUntil([&] { return h.game().gameStage()->Value == EGameStage::Trick; }, 300));
      h.Frames(31);
      // The clock may have started by now, so a small value is allowed; a saved time that slipped
      // through would give 200 or more.
      EXPECT_LT(h.game().timer()->Value->ToInt(), 3);
      EXPECT_EQ(h.game().moves()->Value, 0);
    }
  }
}

TEST(TableSetup, EntityWithoutTemplateNameStopsTheFramesInstantiation) {
  RulesHarness h;
  h.Start();
  // The entity asks to be instantiated but has no prefab, so there is no template name to look up.
  // The text expected in the log stops before the uid's number.
  h.game().CreateEntity()->isInstantiate(true);
  h.Frames(1);
  EXPECT_TRUE(h.engineLog().Contains(Engine::Core::LogType::Exception, "[SpawnService] Can't instantiate entity with uid: "));
}

TEST(TableSetup, TemplateWithoutViewLeavesTheEntityUnlinked) {
  RulesHarness h;
  // The name goes into the prefab list and the template register alike, both before Start. The
  // builder does nothing, so the object it yields has no view to link.
  h.prefabs->names.emplace_back("Plain");
  h.engine().templates().Register("Plain", [](Engine::Core::SceneObject&) {});
  h.Start();
  GameEntity* entity = h.game().CreateEntity();
  entity->AddPrefab("Plain");
  entity->isInstantiate(true);
  h.Frames(1);
  EXPECT_FALSE(entity->hasLink());
  EXPECT_FALSE(entity->hasEngineInstanceId());
  // The request flag stays set, so it cannot be read as proof that an entity is still waiting for
  // its first attempt.
  EXPECT_TRUE(entity->isInstantiate());
}

}  // namespace
