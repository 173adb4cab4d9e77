#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/generated/GameMatcher.h"
#include "shell/save/SaveGameService.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/rules/RulesHarness.h"
#include "tests/support/rules/TableScript.h"

namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using RulesSupport::RulesHarness;

// The left-handed table is the right-handed one seen in a mirror across its middle: sideways the
// x axis turns round, upright the z axis does.
glm::vec3 Mirror(const glm::vec3& p, bool sideways) { return sideways ? glm::vec3(-p.x, p.y, p.z) : glm::vec3(p.x, p.y, -p.z); }
glm::vec3 MirrorIf(bool mirrored, const glm::vec3& p, bool sideways) { return mirrored ? Mirror(p, sideways) : p; }

int KeyOf(const CardKey& key) { return static_cast<int>(key.Suit) * 100 + static_cast<int>(key.Rank); }

// What a card is on the table apart from where it lies.
using CardState = RulesSupport::CardPile;

// The table at one moment: every placed entity (cards, piles, deck, table, camera) in creation
// order, the upper deck's slot points, the cards' piles and faces, and the game's counters.
struct Seen {
  std::vector<glm::vec3> placed;
  std::vector<glm::vec3> starts;
  std::vector<Core::Utils::TransformInfo> slots;
  std::map<int, CardState> cards;
  std::map<int, glm::vec3> cardPlaces;
  std::map<int, glm::vec3> cardStarts;
  int moves = 0;
  int score = 0;
  int seconds = 0;
};

Seen Look(RulesHarness& h) {
  Seen seen;
  std::vector<GameEntity*> placed;
  h.game().GetGroup(GameMatcher::AllOf({GameMatcher::Position()}).NoneOf({GameMatcher::Destroyed()})).GetEntities(placed);
  std::sort(placed.begin(), placed.end(),
            [](const GameEntity* l, const GameEntity* r) { return l->creationIndex() < r->creationIndex(); });
  for (GameEntity* e : placed) {
    seen.placed.push_back(e->position()->Value);
    seen.starts.push_back(e->hasStartPosition() ? e->startPosition()->Value.Position : e->position()->Value);
  }
  seen.slots = *h.game().upperDeck()->points;
  for (GameEntity* card : h.Cards()) {
    const int key = KeyOf(card->cardKey()->Value);
    seen.cards[key] = RulesSupport::PileOf(*card);
    seen.cardPlaces[key] = card->position()->Value;
    seen.cardStarts[key] = card->startPosition()->Value.Position;
  }
  seen.moves = h.game().moves()->Value;
  seen.score = h.game().score()->Value;
  seen.seconds = h.game().timer()->Value->ToInt();
  return seen;
}

// The settings window's left-hand switch: the command first, then the new mode saved.
void SwitchHand(RulesHarness& h, bool on) {
  h.action().CreateEntity()->AddLeftHand(on);
  auto settings = h.playerSettings->Settings();
  settings->LeftHandMode = on;
  h.playerSettings->SaveSettings(h.playerSettings->Settings());
}

// A tap where the point lies, then the frames until every card rests again and the move's undo
// snapshot (two frames after the move) is taken.
void TapAt(RulesHarness& h, const glm::vec3& at) {
  ASSERT_TRUE(h.TapAndSettle(at));
  h.Frames(3);
}

GameEntity* CardOf(RulesHarness& h, ECardSuit suit, ECardRank rank) { return h.Card(CardKey{suit, rank}); }

// The moments the scenario looks at, in order; the hand flips just before those marked.
enum Moment {
  Played,          // a draw and a tap played right-handed
  SwitchedOn,      // the hand switched
  TappedOldDeck,   // a tap where the deck used to lie
  Drawn,           // a tap on the deck where it now lies
  Tapped,          // a tap on a card where it now lies
  SwitchedOff,     // the hand switched back
  UndoneAcross,    // an undo of a move made in the other mode
  SwitchedOnAgain,
  UndoneToBefore,  // an undo of a move made before the first switch
  AutoSaved,       // the next autosave
  SwitchedBack,
  DrawnAgain,
  Moments
};
constexpr bool FlipsBefore(int m) {
  return m == SwitchedOn || m == SwitchedOff || m == SwitchedOnAgain || m == SwitchedBack;
}
// Whether the switched game is left-handed at a moment.
constexpr bool LeftHandedAt(int m) { return (m >= SwitchedOn && m < SwitchedOff) || (m >= SwitchedOnAgain && m < SwitchedBack); }

struct Game {
  std::vector<Seen> seen;
  Shell::CardSaveValuesList saved;  // the autosaved table as the files hold it
  std::vector<std::string> windows;
  std::vector<std::string> strayBacks;
  std::vector<Shell::CardSaveValuesList> history;  // every undo snapshot taken, undone ones too
};

// The scenario, played once right-handed throughout and once with the hand switched at the marked
// moments; both games step the same frames, so their timers and autosaves keep in step.
Game Play(Shell::EOrientationType orientation, bool switching) {
  Game game;
  TestSupport::TempDir data;
  RulesHarness h;
  h.SaveToFiles(data.path());
  h.playerSettings->settings->OrientationType = orientation;
  RulesSupport::DealAndSettle(h);
  if (::testing::Test::HasFatalFailure()) return game;
  bool leftHanded = false;
  for (int m = 0; m < Moments; ++m) {
    SCOPED_TRACE(m);
    if (FlipsBefore(m)) {
      if (switching) SwitchHand(h, leftHanded = !leftHanded);
      h.Frames(1);
    }
    switch (m) {
      case Played:
        // The hearts four drawn; the diamonds ace from the top of stack 5 goes up and turns the queen.
        TapAt(h, h.game().deckEntity()->position()->Value);
        TapAt(h, CardOf(h, ECardSuit::Diamonds, ECardRank::A)->position()->Value);
        break;
      case TappedOldDeck:
        TapAt(h, Mirror(h.game().deckEntity()->position()->Value, orientation == Shell::EOrientationType::Horizontal));
        break;
      case Drawn:
        TapAt(h, h.game().deckEntity()->position()->Value);
        break;
      case Tapped:
        // The diamonds two from the top of stack 2 onto its ace, turning the clubs ten.
        TapAt(h, CardOf(h, ECardSuit::Diamonds, ECardRank::Two)->position()->Value);
        break;
      case UndoneAcross:
      case UndoneToBefore:
        h.action().CreateEntity()->isUndoStep(true);
        h.Frames(1);
        EXPECT_TRUE(h.FramesUntil([&] { return h.CardsResting(); }, 60));
        break;
      case AutoSaved: {
        EXPECT_TRUE(h.NextAutosave());
        const auto files = Shell::SaveGameService(data.path()).GameSaveState();
        if (files) game.saved = std::make_shared<std::vector<Shell::CardSaveValues>>(files->CardData);
        break;
      }
      case DrawnAgain:
        TapAt(h, h.game().deckEntity()->position()->Value);
        break;
      default:
        break;
    }
    game.seen.push_back(Look(h));
  }
  game.windows = h.windows();
  game.strayBacks = h.strayBacks();
  game.history = h.saver->snapshotsTaken;
  EXPECT_EQ(h.playerSettings->Settings()->LeftHandMode, false);
  EXPECT_EQ(h.log->Count("SaveSettings"), switching ? 4 : 0);
  return game;
}

// A card stops gliding within 0.01 of its place, and a switch takes where it stopped as its new
// place; so once a snapshot taken after a switch is restored, the two games' cards may lie up to
// twice that apart.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(0.02F))); }

TEST(GameE2E, LeftHandSwitchedDuringPlayMirrorsTheTableAndChangesNothingElse) {
  for (const auto orientation : {Shell::EOrientationType::Vertical, Shell::EOrientationType::Horizontal}) {
    const bool sideways = orientation == Shell::EOrientationType::Horizontal;
    SCOPED_TRACE(sideways ? "sideways" : "upright");
    const Game right = Play(orientation, false);
    ASSERT_FALSE(HasFatalFailure());
    const Game mixed = Play(orientation, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(right.seen.size(), static_cast<std::size_t>(Moments));
    ASSERT_EQ(mixed.seen.size(), static_cast<std::size_t>(Moments));

    // What the right-handed game did: two draws and two cards up before the undos, then one more draw.
    const std::vector<int> moves = {2, 2, 2, 3, 4, 4, 4, 4, 4, 4, 4, 5};
    const std::vector<int> scores = {15, 15, 15, 15, 30, 30, 30, 30, 30, 30, 30, 30};
    for (int m = 0; m < Moments; ++m) {
      SCOPED_TRACE(m);
      const Seen& r = right.seen[static_cast<std::size_t>(m)];
      const Seen& l = mixed.seen[static_cast<std::size_t>(m)];
      const bool mirrored = LeftHandedAt(m);
      // The switch leaves the counters and every card's pile and faces alone.
      EXPECT_EQ(r.moves, moves[static_cast<std::size_t>(m)]);
      EXPECT_EQ(r.score, scores[static_cast<std::size_t>(m)]);
      EXPECT_EQ(l.moves, r.moves);
      EXPECT_EQ(l.score, r.score);
      EXPECT_EQ(l.seconds, r.seconds);
      ASSERT_EQ(l.cards.size(), 52U);
      EXPECT_TRUE(l.cards == r.cards);
      ASSERT_EQ(l.placed.size(), r.placed.size());
      ASSERT_EQ(l.slots.size(), r.slots.size());
      for (std::size_t i = 0; i < l.slots.size(); ++i) {
        EXPECT_EQ(l.slots[i].Position, MirrorIf(mirrored, r.slots[i].Position, sideways)) << "slot " << i;
        EXPECT_EQ(l.slots[i].Rotation, r.slots[i].Rotation) << "slot " << i;
      }
      // Until an undo brings back a snapshot taken on the mirrored table, every card, pile, the deck,
      // the table and the camera lie exactly in the mirror of the right-handed game.
      for (std::size_t i = 0; i < l.placed.size(); ++i) {
        const glm::vec3 expected = MirrorIf(mirrored, r.placed[i], sideways);
        if (m < UndoneAcross) {
          EXPECT_EQ(l.placed[i], expected) << "entity " << i;
        } else {
          EXPECT_TRUE(Near(l.placed[i], expected)) << "entity " << i;
        }
      }
    }

    // The switch itself: in that frame every position turns into its mirror, and a start position
    // becomes the mirror of where its entity lay.
    const Seen& before = mixed.seen[Played];
    const Seen& on = mixed.seen[SwitchedOn];
    for (std::size_t i = 0; i < before.placed.size(); ++i) {
      EXPECT_EQ(on.placed[i], Mirror(before.placed[i], sideways)) << "entity " << i;
      EXPECT_EQ(on.starts[i], Mirror(before.placed[i], sideways)) << "entity " << i;
    }
    // The tap on the deck's old place drew nothing; the taps on the mirrored deck and card played:
    // the new card rests on the mirrored newest slot, the older one on the mirrored slot next to it.
    EXPECT_EQ(mixed.seen[TappedOldDeck].moves, 2);
    const Seen& drawn = mixed.seen[Drawn];
    EXPECT_TRUE(drawn.cards.at(KeyOf(CardKey{ECardSuit::Hearts, ECardRank::Five})).inUpperDeck);
    EXPECT_EQ(drawn.cardStarts.at(KeyOf(CardKey{ECardSuit::Hearts, ECardRank::Five})), drawn.slots[3].Position);
    EXPECT_EQ(drawn.cardStarts.at(KeyOf(CardKey{ECardSuit::Hearts, ECardRank::Four})), drawn.slots[2].Position);
    EXPECT_TRUE(mixed.seen[Tapped].cards.at(KeyOf(CardKey{ECardSuit::Diamonds, ECardRank::Two})).inFoundation);
    EXPECT_TRUE(mixed.seen[Tapped].cards.at(KeyOf(CardKey{ECardSuit::Clubs, ECardRank::Ten})).frontUp);
    // Switched back, the table lies exactly as the right-handed game's.
    EXPECT_EQ(mixed.seen[SwitchedOff].placed, right.seen[SwitchedOff].placed);

    // The snapshots note the mode they were taken in: the deal, the draw and the ace right-handed,
    // the draw and the two after the switch left-handed, the last draw right-handed again.
    ASSERT_EQ(mixed.history.size(), 6U);
    for (std::size_t s = 0; s < mixed.history.size(); ++s) {
      for (const auto& card : *mixed.history[s]) EXPECT_EQ(card.leftHand, s == 3 || s == 4) << "snapshot " << s;
    }
    // An undo lays every card at its snapshot's place, mirrored when the snapshot was taken in the
    // other mode: back right-handed, the left-handed draw comes back unmirrored...
    const auto undoneTo = [&](const Seen& seen, const Shell::CardSaveValuesList& snapshot, bool mirror) {
      for (const auto& card : *snapshot) {
        SCOPED_TRACE(KeyOf(card.CardKey));
        EXPECT_EQ(seen.cardStarts.at(KeyOf(card.CardKey)), MirrorIf(mirror, card.Position, sideways));
        EXPECT_EQ(seen.cards.at(KeyOf(card.CardKey)).inUpperDeck, card.IsInUpperDeck);
      }
    };
    undoneTo(mixed.seen[UndoneAcross], mixed.history[3], true);
    // ...and left-handed again, the right-handed ace comes back mirrored.
    undoneTo(mixed.seen[UndoneToBefore], mixed.history[2], true);
    EXPECT_FALSE(mixed.seen[UndoneToBefore].cards.at(KeyOf(CardKey{ECardSuit::Hearts, ECardRank::Five})).inUpperDeck);
    EXPECT_TRUE(mixed.seen[UndoneToBefore].cards.at(KeyOf(CardKey{ECardSuit::Diamonds, ECardRank::Two})).inStack);

    // The autosave keeps where each card lies on the left-handed table and no mode of its own.
    ASSERT_TRUE(right.saved);
    ASSERT_TRUE(mixed.saved);
    ASSERT_EQ(mixed.saved->size(), 52U);
    const Seen& saved = mixed.seen[AutoSaved];
    std::map<int, glm::vec3> rightSaved;
    for (const auto& card : *right.saved) rightSaved[KeyOf(card.CardKey)] = card.Position;
    for (const auto& card : *mixed.saved) {
      SCOPED_TRACE(KeyOf(card.CardKey));
      EXPECT_FALSE(card.leftHand);
      EXPECT_EQ(card.Position, saved.cardPlaces.at(KeyOf(card.CardKey)));
      EXPECT_TRUE(Near(card.Position, Mirror(rightSaved.at(KeyOf(card.CardKey)), sideways)));
      EXPECT_EQ(card.IsInUpperDeck, saved.cards.at(KeyOf(card.CardKey)).inUpperDeck);
    }

    EXPECT_EQ(mixed.windows, (std::vector<std::string>{"Ui::Windows::GameHudWindow"}));
    EXPECT_EQ(right.windows, mixed.windows);
    EXPECT_TRUE(mixed.strayBacks.empty());
    EXPECT_TRUE(right.strayBacks.empty());
  }
}

}  // namespace

namespace {

// Where the cards and the piles lie and what the cards are: the left-handed game against the
// mirror of the right-handed one.
struct Laid {
  std::map<int, CardState> cards;
  std::map<int, glm::vec3> cardPlaces;
  std::vector<glm::vec3> piles;  // the stacks, the foundations, then the deck
  int moves = 0;
  int seconds = 0;
};

Laid LaidOut(RulesHarness& h) {
  const Seen seen = Look(h);
  Laid laid{seen.cards, seen.cardPlaces, {}, seen.moves, seen.seconds};
  for (const auto& piles : {h.Stacks(), h.Foundations()}) {
    for (GameEntity* pile : piles) laid.piles.push_back(pile->position()->Value);
  }
  laid.piles.push_back(h.game().deckEntity()->position()->Value);
  return laid;
}

Laid Mirrored(Laid laid, bool sideways) {
  for (auto& [key, place] : laid.cardPlaces) place = Mirror(place, sideways);
  for (auto& place : laid.piles) place = Mirror(place, sideways);
  return laid;
}

void ExpectLaid(const Laid& actual, const Laid& expected) {
  EXPECT_EQ(actual.cards, expected.cards);
  for (const auto& [key, place] : expected.cardPlaces) EXPECT_EQ(actual.cardPlaces.at(key), place) << "card " << key;
  EXPECT_EQ(actual.piles, expected.piles);
  EXPECT_EQ(actual.moves, expected.moves);
  EXPECT_EQ(actual.seconds, expected.seconds);
}

// A game begun in the given mode: dealt, the hearts four drawn and the diamonds ace played, then
// left right after the next autosave. Returns the table as it was left.
Laid PlayAndLeave(const std::filesystem::path& folder, Shell::EOrientationType orientation, bool leftHand) {
  RulesHarness h;
  h.SaveToFiles(folder);
  h.playerSettings->settings->OrientationType = orientation;
  h.playerSettings->settings->LeftHandMode = leftHand;
  RulesSupport::DealAndSettle(h);
  if (::testing::Test::HasFatalFailure()) return {};
  TapAt(h, h.game().deckEntity()->position()->Value);
  TapAt(h, CardOf(h, ECardSuit::Diamonds, ECardRank::A)->position()->Value);
  EXPECT_TRUE(h.NextAutosave());
  EXPECT_TRUE(h.strayBacks().empty());
  return LaidOut(h);
}

TEST(GameE2E, GameBegunLeftHandedIsDealtMirroredAndComesBackMirrored) {
  for (const auto orientation : {Shell::EOrientationType::Vertical, Shell::EOrientationType::Horizontal}) {
    const bool sideways = orientation == Shell::EOrientationType::Horizontal;
    SCOPED_TRACE(sideways ? "sideways" : "upright");
    TestSupport::TempDir rightData;
    TestSupport::TempDir leftData;
    const Laid right = PlayAndLeave(rightData.path(), orientation, false);
    ASSERT_FALSE(HasFatalFailure());
    const Laid left = PlayAndLeave(leftData.path(), orientation, true);
    ASSERT_FALSE(HasFatalFailure());
    // The same game on a table read mirrored from the start: every card and pile at the mirror of
    // its right-handed place, nothing else different.
    ExpectLaid(left, Mirrored(right, sideways));
    EXPECT_EQ(right.moves, 2);

    // The next start, still left-handed, lays the table where it was left.
    RulesHarness h;
    h.SaveToFiles(leftData.path());
    h.playerSettings->settings->OrientationType = orientation;
    h.playerSettings->settings->LeftHandMode = true;
    h.Start();
    ASSERT_TRUE(h.FramesUntil([&] { return h.Cards().size() == 52U && h.CardsResting(); }, 120));
    ExpectLaid(LaidOut(h), left);
    // Play goes on on the mirrored table: the deck where it lies draws the next card...
    TapAt(h, h.game().deckEntity()->position()->Value);
    EXPECT_EQ(h.game().moves()->Value, 3);
    int upperDeck = 0;
    for (GameEntity* card : h.Cards()) upperDeck += card->isInUpperDeck() ? 1 : 0;
    EXPECT_EQ(upperDeck, 2);
    // ...and the hand switched back lays every card where the right-handed game has it.
    SwitchHand(h, false);
    h.Frames(1);
    const Laid back = LaidOut(h);
    for (const auto& [key, place] : right.cardPlaces) {
      if (!back.cards.at(key).inUpperDeck) {
        EXPECT_EQ(back.cardPlaces.at(key), place) << "card " << key;
      }
    }
    EXPECT_EQ(back.piles, right.piles);
    EXPECT_TRUE(h.strayBacks().empty());
    EXPECT_EQ(h.windows(), (std::vector<std::string>{"Ui::Windows::GameHudWindow"}));
  }
}

}  // namespace
