#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "model/ContextsExtensions.h"
#include "model/generated/GameMatcher.h"
#include "rules/utils/EcsCardUtils.h"
#include "rules/utils/GameExtensions.h"
#include "shell/save/SaveGameService.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/rules/RulesHarness.h"
#include "tests/support/rules/TableScript.h"
#include "ui/framework/SignalExtensions.h"

namespace Ui::Windows {
class BlockScreenWindow;
}  // namespace Ui::Windows

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using RulesSupport::ClearTable;
using RulesSupport::Found;
using RulesSupport::Put;
using RulesSupport::RulesHarness;
using RulesSupport::Stack;

const std::string Hud = "Ui::Windows::GameHudWindow";
const std::string Block = "Ui::Windows::BlockScreenWindow";
const std::vector<std::string> OneAidWindow{Hud, Block, "Back"};

int Backs(RulesHarness& h) { return static_cast<int>(std::count(h.windows().begin(), h.windows().end(), "Back")); }

// What the in-game menu does for an aid: it covers the table with the input-blocking window, then
// raises the command.
void RaiseAid(RulesHarness& h, bool stick) {
  Ui::Framework::SignalExtensions::OpenWindow<Ui::Windows::BlockScreenWindow>(h.scene().Bus(),
                                                                              Ui::Framework::EWindowLayer::Local);
  ActionEntity* command = h.action().CreateEntity();
  if (stick) {
    command->isMagicStick(true);
  } else {
    command->isShuffle(true);
  }
}

// The game HUD's touch surface takes touches only while its gate is open and the HUD is the top
// window of the Local layer, for a window above it takes the touch.
bool HudOnTop(RulesHarness& h) {
  return h.touchpad->active && !h.openWindows().empty() && h.openWindows().back() == Hud;
}

// A player's tap: offered to the top window of the Local layer, it becomes the touch surface's
// pointer down and up only when that window is the HUD.
void Tap(RulesHarness& h, const glm::vec3& at) {
  if (!HudOnTop(h)) return;
  h.PointerDown(at);
  h.PointerUp(at);
}

// The touches that have reached the rules: every input entity the game has been given so far.
int Inputs(RulesHarness& h) { return h.contexts().input().creationIndex(); }

// A player's tap, then the frames until every card rests again; false when the tap reached no rule
// or the cards did not come to rest.
bool TapAndSettle(RulesHarness& h, const glm::vec3& at) {
  const int inputs = Inputs(h);
  Tap(h, at);
  h.Frames(1);
  return Inputs(h) > inputs && h.FramesUntil([&] { return h.CardsResting(); }, 60);
}

// The frames an aid should take, a player's tap at `at` before each one whatever the windows do.
// Returns the frame of the first back in them, or -1.
int TapThroughFrames(RulesHarness& h, const glm::vec3& at, int frames) {
  const int backs = Backs(h);
  int back = -1;
  for (int i = 0; i < frames; ++i) {
    Tap(h, at);
    h.Frames(1);
    if (back < 0 && Backs(h) > backs) back = h.frame();
  }
  return back;
}

const Shell::CardSaveValues* Saved(const Shell::CardSaveState& state, const CardKey& key) {
  for (const Shell::CardSaveValues& card : state.CardData) {
    if (card.CardKey == key) return &card;
  }
  return nullptr;
}

// What the stick and the shuffle may change of a card, and what they must leave alone: the card as
// the shared table reading sees it, and where it lies.
struct CardState : RulesSupport::CardState {
  glm::vec3 position{};
  bool operator==(const CardState&) const = default;
};

CardState StateOf(GameEntity& card) { return CardState{RulesSupport::StateOf(card), card.position()->Value}; }

std::map<CardKey, CardState> Table(RulesHarness& h) {
  std::map<CardKey, CardState> table;
  for (GameEntity* card : h.Cards()) table.emplace(card->cardKey()->Value, StateOf(*card));
  return table;
}

// A dealt game saving to the files of a temporary folder.
class PlayerAidsE2E : public testing::Test {
 protected:
  void SetUp() override {
    h.SaveToFiles(data.path());
    RulesSupport::DealAndSettle(h);
  }

  TestSupport::TempDir data;
  RulesHarness h;
};

// Stack 0 hides the nine of clubs and, above it, the two of hearts under an open five and four;
// the heart ace lies on foundation 0. The open seven of diamonds and six of clubs wait alone on
// stacks 1 and 2; every other card is in the deck.
struct StickTable {
  GameEntity* below;
  GameEntity* two;
  GameEntity* five;
  GameEntity* four;
  GameEntity* six;
};

StickTable LayStickTable(RulesHarness& h) {
  ClearTable(h);
  Put(h, Found(h, 0), CardKey(ECardSuit::Hearts, ECardRank::A), 0, true);
  StickTable t{};
  t.below = &Put(h, Stack(h, 0), CardKey(ECardSuit::Clubs, ECardRank::Nine), 0, false);
  t.two = &Put(h, Stack(h, 0), CardKey(ECardSuit::Hearts, ECardRank::Two), 1, false);
  t.five = &Put(h, Stack(h, 0), CardKey(ECardSuit::Spades, ECardRank::Five), 2, true);
  t.four = &Put(h, Stack(h, 0), CardKey(ECardSuit::Hearts, ECardRank::Four), 3, true);
  Put(h, Stack(h, 1), CardKey(ECardSuit::Diamonds, ECardRank::Seven), 0, true);
  t.six = &Put(h, Stack(h, 2), CardKey(ECardSuit::Clubs, ECardRank::Six), 0, true);
  return t;
}

TEST_F(PlayerAidsE2E, MagicStickPlaysOneHiddenCardAndGivesTheTableBackFiftyFramesLater) {
  const StickTable t = LayStickTable(h);
  h.Frames(5);
  ASSERT_TRUE(Ecs::Utils::GameExtensions::GetStickAvailabe(h.game()));
  const std::map<CardKey, CardState> before = Table(h);
  const glm::vec3 sixAt = t.six->position()->Value;
  const int moves = h.game().moves()->Value;
  const int score = h.game().score()->Value;
  const int snapshots = h.log->Count("AddToOrder");
  const int saves = h.log->Count("SaveCards");

  RaiseAid(h, true);
  const int commandFrame = h.frame();
  const int inputs = Inputs(h);
  Tap(h, sixAt);
  h.Frames(1);
  // The two is turned up and played onto the heart ace in the frame of the command; the cards
  // above its old place wait where they are.
  EXPECT_EQ(h.log->Count("button_wand"), 1);
  EXPECT_TRUE(t.two->isInFoundation());
  EXPECT_EQ(t.two->owner()->Uid, Found(h, 0).uid()->Value);
  EXPECT_EQ(t.two->orderIndex()->Value, 1);
  EXPECT_TRUE(t.two->isFrontUp());
  EXPECT_EQ(Found(h, 0).lastCard()->Value, CardKey(ECardSuit::Hearts, ECardRank::Two));
  EXPECT_EQ(t.five->orderIndex()->Value, 2);
  EXPECT_EQ(h.game().moves()->Value, moves + 1);
  EXPECT_EQ(h.openWindows(), (std::vector<std::string>{Hud, Block}));

  // The back comes in the last of the 50 frames after the command's; the blocking window took
  // every touch until then, and the autosave waited for the table.
  const int backFrame = TapThroughFrames(h, sixAt, 50);
  EXPECT_EQ(backFrame - commandFrame, 1 + 50);
  EXPECT_EQ(Inputs(h), inputs) << "a touch reached the rules while the stick had the table";
  EXPECT_EQ(h.log->Count("SaveCards"), saves);
  // The gap is closed: the five and the four one place back along the stack and one height step up.
  const Shell::GameSettings& settings = *h.gameSettings->settings;
  const glm::vec3 slide(-settings.PutOnTableZThreshold, settings.PutOnTableYThreshold, 0.0F);
  const glm::vec3 fiveAt = before.at(t.five->cardKey()->Value).position + slide;
  const glm::vec3 fourAt = before.at(t.four->cardKey()->Value).position + slide;
  EXPECT_EQ(t.five->orderIndex()->Value, 1);
  EXPECT_EQ(t.four->orderIndex()->Value, 2);
  EXPECT_EQ(t.five->startPosition()->Value.Position, fiveAt);
  EXPECT_EQ(t.four->startPosition()->Value.Position, fourAt);
  // The one snapshot of the stick's move, then the history emptied with the window's close.
  EXPECT_EQ(h.log->Count("AddToOrder"), snapshots + 1);
  EXPECT_EQ(h.log->Count("RemoveAllMoves"), 1);
  EXPECT_GT(h.log->IndexOf("RemoveAllMoves"), h.log->IndexOf("button_wand"));
  EXPECT_TRUE(h.saver->cardHistory.empty());
  ASSERT_TRUE(h.FramesUntil([&] { return h.CardsResting(); }, 30));
  h.Frames(10);
  EXPECT_EQ(t.five->position()->Value, fiveAt);
  EXPECT_EQ(t.four->position()->Value, fourAt);
  // Exactly one card changed its pile; the nine below the gap stays closed.
  std::map<CardKey, CardState> expected = before;
  expected.at(t.two->cardKey()->Value) = StateOf(*t.two);
  expected.at(t.five->cardKey()->Value) = StateOf(*t.five);
  expected.at(t.four->cardKey()->Value) = StateOf(*t.four);
  EXPECT_EQ(Table(h), expected);
  EXPECT_FALSE(t.below->isFrontUp());
  EXPECT_EQ(h.game().score()->Value, score);
  EXPECT_EQ(Backs(h), 1);

  // Play goes on: the six of clubs goes onto the seven of diamonds, by a tap that takes the same
  // way as those the blocking window took.
  ASSERT_TRUE(TapAndSettle(h, sixAt));
  EXPECT_EQ(Inputs(h), inputs + 2);
  EXPECT_EQ(t.six->owner()->Uid, Stack(h, 1).uid()->Value);
  EXPECT_EQ(t.six->orderIndex()->Value, 1);
  EXPECT_EQ(h.game().moves()->Value, moves + 2);
  ASSERT_TRUE(h.NextAutosave());
  const auto files = Shell::SaveGameService(data.path()).GameSaveState();
  ASSERT_TRUE(files);
  ASSERT_EQ(files->CardData.size(), 52U);
  for (GameEntity* card : {t.below, t.two, t.five, t.four, t.six}) {
    const Shell::CardSaveValues* saved = Saved(*files, card->cardKey()->Value);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Owner, card->owner()->Uid);
    EXPECT_EQ(saved->OrderIndex, card->orderIndex()->Value);
    EXPECT_EQ(saved->IsFrontUp, card->isFrontUp());
    EXPECT_EQ(saved->Position, card->position()->Value);
  }
  EXPECT_EQ(Saved(*files, t.two->cardKey()->Value)->OrderIndex, 1);
  EXPECT_EQ(Saved(*files, t.five->cardKey()->Value)->Position, fiveAt);
  EXPECT_EQ(Saved(*files, t.four->cardKey()->Value)->OrderIndex, 2);
  EXPECT_FALSE(Saved(*files, t.below->cardKey()->Value)->IsFrontUp);
  ASSERT_TRUE(Shell::SaveGameService(data.path()).MovesAndTime());
  EXPECT_EQ(Shell::SaveGameService(data.path()).MovesAndTime()->Moves, moves + 2);

  EXPECT_EQ(h.windows(), OneAidWindow);
  EXPECT_EQ(h.openWindows(), (std::vector<std::string>{Hud}));
  EXPECT_TRUE(h.strayBacks().empty());
}

TEST_F(PlayerAidsE2E, MagicStickThatFindsNoCardGivesTheTableBackAtOnce) {
  // The five of diamonds lies closed under the king of spades: it fits no pile.
  ClearTable(h);
  GameEntity& five = Put(h, Stack(h, 0), CardKey(ECardSuit::Diamonds, ECardRank::Five), 0, false);
  GameEntity& king = Put(h, Stack(h, 0), CardKey(ECardSuit::Spades, ECardRank::K), 1, true);
  h.Frames(5);
  ASSERT_FALSE(Ecs::Utils::GameExtensions::GetStickAvailabe(h.game()));
  const std::map<CardKey, CardState> before = Table(h);
  const glm::vec3 kingAt = king.position()->Value;
  const int moves = h.game().moves()->Value;
  const std::size_t history = h.saver->cardHistory.size();

  RaiseAid(h, true);
  const int commandFrame = h.frame();
  const int inputs = Inputs(h);
  EXPECT_EQ(TapThroughFrames(h, kingAt, 1) - commandFrame, 1);
  EXPECT_EQ(Inputs(h), inputs) << "a touch reached the rules while the stick had the table";
  EXPECT_EQ(h.log->Count("button_wand"), 1);
  EXPECT_EQ(Table(h), before);
  EXPECT_EQ(h.game().moves()->Value, moves);
  EXPECT_EQ(h.log->Count("RemoveAllMoves"), 0);
  EXPECT_EQ(h.saver->cardHistory.size(), history);
  // The 50 frames of a stick that played bring no second back.
  h.Frames(60);
  EXPECT_EQ(h.windows(), OneAidWindow);
  EXPECT_TRUE(h.strayBacks().empty());

  // The table is the player's again: the king goes to the first empty stack and the five turns up.
  ASSERT_TRUE(TapAndSettle(h, kingAt));
  EXPECT_EQ(king.owner()->Uid, Stack(h, 1).uid()->Value);
  EXPECT_TRUE(five.isFrontUp());
  EXPECT_EQ(h.game().moves()->Value, moves + 1);
  ASSERT_TRUE(h.NextAutosave());
  const auto files = Shell::SaveGameService(data.path()).GameSaveState();
  ASSERT_TRUE(files);
  EXPECT_EQ(Saved(*files, king.cardKey()->Value)->Owner, Stack(h, 1).uid()->Value);
  EXPECT_TRUE(Saved(*files, five.cardKey()->Value)->IsFrontUp);
}

int HiddenInStacks(RulesHarness& h) {
  int n = 0;
  for (GameEntity* card : h.Cards()) n += card->isInStack() && !card->isFrontUp() ? 1 : 0;
  return n;
}

int InUpperDeck(RulesHarness& h) {
  int n = 0;
  for (GameEntity* card : h.Cards()) n += card->isInUpperDeck() ? 1 : 0;
  return n;
}

// The entities of a group in the order the group yields them, as the systems walk it.
std::vector<GameEntity*> InGroupOrder(RulesHarness& h, const Engine::Ecs::Matcher& matcher) {
  std::vector<GameEntity*> members;
  h.game().GetGroup(matcher).GetEntities(members);
  return members;
}

TEST_F(PlayerAidsE2E, ShuffleRedealsTheHiddenCardsFromTheWholeDeckAndGivesTheTableBackAfterTheSlideBack) {
  // One card drawn, so the upper deck goes back too.
  ASSERT_TRUE(TapAndSettle(h, h.game().deckEntity()->position()->Value));
  h.Frames(5);
  ASSERT_EQ(InUpperDeck(h), 1);
  ASSERT_TRUE(Ecs::Utils::GameExtensions::GetShuffleAvailable(h.game()));
  // Stack i of the deal hides i cards; the others are open or in the deck.
  std::map<int, int> hidden;  // by the stack's creation index
  for (GameEntity* stack : h.Stacks()) {
    hidden[stack->creationIndex()] = static_cast<int>(h.StackCards(stack).size()) - 1;
  }
  std::map<CardKey, CardState> open;
  for (GameEntity* card : h.Cards()) {
    if (card->isInStack() && card->isFrontUp()) open.emplace(card->cardKey()->Value, StateOf(*card));
  }
  ASSERT_EQ(open.size(), 7U);
  ASSERT_EQ(HiddenInStacks(h), 21);
  const glm::vec3 tapAt = h.StackCards(&Stack(h, 0)).back()->position()->Value;
  const int moves = h.game().moves()->Value;
  const int saves = h.log->Count("SaveCards");

  RaiseAid(h, false);
  const int commandFrame = h.frame();
  const auto deckMatcher =
      GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InDeck()}).NoneOf({GameMatcher::Destroyed()});
  const auto stackMatcher = GameMatcher::AllOf({GameMatcher::CardStack()}).NoneOf({GameMatcher::Destroyed()});
  constexpr std::uint32_t Seed = 777;
  const int inputs = Inputs(h);
  int firstTripFrame = -1;
  int redealFrame = -1;
  std::vector<GameEntity*> buffer;
  // Frame by frame: the slide aside, the trips to the deck, the redeal.
  for (int i = 0; i < 200 && redealFrame < 0; ++i) {
    if (HiddenInStacks(h) == 0 && InUpperDeck(h) == 0) {
      // Every card is in the deck: this is what the redeal draws from, with the generator as seeded.
      buffer = InGroupOrder(h, deckMatcher);
      h.engine().random().InitState(Seed);
    }
    Tap(h, tapAt);
    h.Frames(1);
    if (firstTripFrame < 0 && (HiddenInStacks(h) < 21 || InUpperDeck(h) == 0)) firstTripFrame = h.frame();
    if (!buffer.empty() && HiddenInStacks(h) > 0) redealFrame = h.frame();
  }
  ASSERT_GT(redealFrame, 0);
  EXPECT_EQ(h.log->Count("button_shuffle"), 1);
  // The slide aside lasts 0.5 seconds; each of the 22 cards then travels 0.07 seconds, three frames.
  EXPECT_EQ(firstTripFrame - commandFrame, 1 + 15);
  EXPECT_EQ(redealFrame - firstTripFrame, 22 * 3);
  ASSERT_EQ(buffer.size(), 45U);
  EXPECT_EQ(Backs(h), 0);

  // Each stack that hid cards got as many closed ones, drawn anywhere from the whole deck, bottom
  // up at the places of a deal.
  Engine::Core::Random twin(Seed);
  const Shell::GameSettings& settings = *h.gameSettings->settings;
  for (GameEntity* stack : InGroupOrder(h, stackMatcher)) {
    SCOPED_TRACE(testing::Message() << "stack " << stack->creationIndex());
    std::vector<CardKey> drawn;
    for (int order = 0; order < hidden.at(stack->creationIndex()); ++order) {
      const auto k = static_cast<std::ptrdiff_t>(twin.Range(0, static_cast<int>(buffer.size())));
      drawn.push_back(buffer.at(static_cast<std::size_t>(k))->cardKey()->Value);
      buffer.erase(buffer.begin() + k);
    }
    std::vector<CardKey> closed;
    for (GameEntity* card : h.StackCards(stack)) {
      if (card->isFrontUp()) continue;
      closed.push_back(card->cardKey()->Value);
      EXPECT_FALSE(card->isAvailable());
      EXPECT_FALSE(card->isInDeck());
      EXPECT_EQ(card->startPosition()->Value.Position,
                stack->position()->Value +
                    Ecs::Utils::EcsCardUtils::DealOffset(settings, false, card->orderIndex()->Value));
    }
    EXPECT_EQ(closed, drawn);
  }
  EXPECT_EQ(buffer.size(), 24U);
  for (GameEntity* card : buffer) {
    EXPECT_TRUE(card->isInDeck());
    EXPECT_FALSE(card->isFrontUp());
    EXPECT_FALSE(card->isAvailable());
  }

  // The pause of ten frames, the 0.5-second slide back, then the one back; the blocking window
  // took every touch from the command on.
  const int backFrame = TapThroughFrames(h, tapAt, 10 + 15);
  EXPECT_EQ(backFrame - redealFrame, 10 + 15);
  EXPECT_EQ(Inputs(h), inputs) << "a touch reached the rules while the shuffle had the table";
  EXPECT_EQ(h.log->Count("SaveCards"), saves);
  EXPECT_EQ(h.log->Count("RemoveAllMoves"), 1);
  EXPECT_TRUE(h.saver->cardHistory.empty());
  h.Frames(60);
  EXPECT_EQ(h.windows(), OneAidWindow);
  EXPECT_TRUE(h.strayBacks().empty());

  // 52 cards, each once; the open cards as they were, their views back over them.
  const std::map<CardKey, CardState> after = Table(h);
  EXPECT_EQ(after.size(), 52U);
  EXPECT_EQ(h.Cards().size(), 52U);
  for (const auto& [key, state] : open) {
    EXPECT_EQ(after.at(key), state);
    const glm::vec3 shown = h.Card(key)->link()->View->Transform()->position();
    EXPECT_NEAR(shown.x, state.position.x, 1e-4F);
    EXPECT_NEAR(shown.y, state.position.y, 1e-4F);
    EXPECT_NEAR(shown.z, state.position.z, 1e-4F);
  }
  EXPECT_EQ(HiddenInStacks(h), 21);
  EXPECT_EQ(InUpperDeck(h), 0);
  EXPECT_EQ(h.game().moves()->Value, moves);

  // The files hold the new table.
  ASSERT_TRUE(h.NextAutosave());
  const auto files = Shell::SaveGameService(data.path()).GameSaveState();
  ASSERT_TRUE(files);
  ASSERT_EQ(files->CardData.size(), 52U);
  for (GameEntity* card : h.Cards()) {
    const Shell::CardSaveValues* saved = Saved(*files, card->cardKey()->Value);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Owner, card->owner()->Uid);
    EXPECT_EQ(saved->OrderIndex, card->orderIndex()->Value);
    EXPECT_EQ(saved->IsFrontUp, card->isFrontUp());
    EXPECT_EQ(saved->IsInUpperDeck, false);
  }
  // The table is the player's again.
  ASSERT_TRUE(TapAndSettle(h, h.game().deckEntity()->position()->Value));
  EXPECT_EQ(InUpperDeck(h), 1);
  EXPECT_EQ(h.game().moves()->Value, moves + 1);
}

}  // namespace
