#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "model/ContextsExtensions.h"
#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"
#include "ui/framework/SignalExtensions.h"

namespace Ui::Windows {
class BlockScreenWindow;
}  // namespace Ui::Windows

// Seeded random games played frame by frame against the table's invariants. Two players: one sends
// only what one finger and the menu can, the other also what no pointer can (a press over a held
// card, a draw or an undo with the finger down), as a stress. The seed range and the length of a
// game come from the environment, so that scripts/soak can play thousands of games in Release:
//   RANDOM_PLAY_FIRST_SEED (0), RANDOM_PLAY_SEEDS (100 per player), RANDOM_PLAY_FRAMES (1500).
// The seeds are split over Chunks tests per player so that ctest runs them side by side; each test
// prints one line "RandomPlay <player> seeds a..b: N passed, N failed" naming the failing seeds.
namespace {

using RulesSupport::RulesHarness;
using Ecs::Utils::EcsCardUtils;

constexpr int Chunks = 10;

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return fallback;
  return std::atoi(value);
}

bool EndDragPending(RulesHarness& h) {
  for (ActionEntity* command : h.action().GetEntities()) {
    if (command->hasEndDragCard()) return true;
  }
  return false;
}

// A card played from the upper deck closes its gap in the next frame.
bool UpperDeckClosing(RulesHarness& h) {
  for (ActionEntity* command : h.action().GetEntities()) {
    if (command->isRecalculateOrder() && !command->isDestroyed()) return true;
  }
  return false;
}

// Every card in exactly one pile of the kind its owner is; at most one card held.
void CheckPiles(RulesHarness& h) {
  const auto cards = h.Cards();
  ASSERT_EQ(cards.size(), 52U);
  int playing = 0;
  for (GameEntity* card : cards) {
    SCOPED_TRACE(card->cardKey()->Value.ToString());
    playing += card->isPlaying();
    const int places = card->isInDeck() + card->isInUpperDeck() + card->isInStack() + card->isInFoundation();
    ASSERT_EQ(places, 1);
    GameEntity* owner = ContextsExtensions::GetEntityWithUid(h.game(), card->owner()->Uid);
    ASSERT_NE(owner, nullptr);
    ASSERT_TRUE(card->isInStack() ? owner->isCardStack()
                                  : card->isInFoundation() ? owner->isFoundation() : owner->isDeck());
    if (card->isInDeck()) {
      ASSERT_FALSE(card->isAvailable() || card->isFrontUp());
    }
  }
  ASSERT_LE(playing, 1);
}

// The orders of every stack, foundation and the upper deck are consecutive from 0, each pile's
// last card is its top card, and the face-up cards of a stack make a valid run.
void CheckOrders(RulesHarness& h) {
  std::map<std::pair<int, bool>, std::vector<GameEntity*>> piles;
  for (GameEntity* card : h.Cards()) {
    if (card->isInDeck()) continue;
    piles[{card->owner()->Uid.GetHashCode(), card->isInUpperDeck()}].push_back(card);
  }
  for (auto& [pile, cards] : piles) {
    std::sort(cards.begin(), cards.end(),
              [](GameEntity* l, GameEntity* r) { return l->orderIndex()->Value < r->orderIndex()->Value; });
    std::string names;
    for (GameEntity* card : cards) {
      names += " " + card->cardKey()->Value.ToString() + "@" + std::to_string(card->orderIndex()->Value);
    }
    SCOPED_TRACE((pile.second ? "upper deck:" : "pile:") + names);
    if (!pile.second || !UpperDeckClosing(h)) {
      ASSERT_EQ(cards.front()->orderIndex()->Value, 0) << "pile " << pile.first;
    }
    if (!pile.second) {
      GameEntity* owner = ContextsExtensions::GetEntityWithUid(h.game(), cards.front()->owner()->Uid);
      ASSERT_TRUE(owner->hasLastCard() && owner->lastCard()->Value == cards.back()->cardKey()->Value)
          << "pile " << pile.first << " tops " << cards.back()->cardKey()->Value.ToString() << " but names "
          << (owner->hasLastCard() ? owner->lastCard()->Value.ToString() : std::string("none"));
    }
    for (std::size_t i = 1; i < cards.size(); ++i) {
      ASSERT_EQ(cards[i]->orderIndex()->Value, cards[i - 1]->orderIndex()->Value + 1) << "pile " << pile.first;
      if (cards[i]->isInStack() && cards[i - 1]->isFrontUp()) {
        ASSERT_TRUE(cards[i]->isFrontUp());
        ASSERT_TRUE(EcsCardUtils::CanMoveToStack(cards[i]->cardKey()->Value, cards[i - 1]->cardKey()->Value))
            << cards[i]->cardKey()->Value.ToString() << " on " << cards[i - 1]->cardKey()->Value.ToString();
      }
    }
  }
  for (GameEntity* pile : h.Stacks()) {
    if (pile->hasLastCard()) {
      ASSERT_TRUE(piles.count({pile->uid()->Value.GetHashCode(), false})) << "empty stack with a top";
    }
  }
  for (GameEntity* pile : h.Foundations()) {
    if (pile->hasLastCard()) {
      ASSERT_TRUE(piles.count({pile->uid()->Value.GetHashCode(), false})) << "empty foundation with a top";
    }
  }
}

struct Restored {
  ::Utils::Uid owner;
  int order;
  bool available, frontUp, inUpperDeck;
  glm::vec3 place;
  friend bool operator==(const Restored&, const Restored&) = default;
};

// A snapshot taken in the other hand's mode comes back mirrored; only its piles are compared then.
std::map<Core::Cards::CardKey, Restored> Expected(const Shell::CardSaveValuesList& values, bool leftHand) {
  std::map<Core::Cards::CardKey, Restored> table;
  for (const auto& v : *values) {
    const glm::vec3 place = v.leftHand == leftHand ? v.Position : glm::vec3(0.0F);
    table[v.CardKey] = {v.Owner, v.OrderIndex, v.IsAvailable, v.IsFrontUp, v.IsInUpperDeck, place};
  }
  return table;
}

std::map<Core::Cards::CardKey, Restored> Actual(RulesHarness& h, const Shell::CardSaveValuesList& values) {
  const bool leftHand = h.playerSettings->Settings()->LeftHandMode;
  std::map<Core::Cards::CardKey, Restored> table;
  for (GameEntity* c : h.Cards()) {
    const bool mirrored = !values->empty() && values->front().leftHand != leftHand;
    table[c->cardKey()->Value] = {c->owner()->Uid, c->orderIndex()->Value, c->isAvailable(), c->isFrontUp(),
                                  c->isInUpperDeck(), mirrored ? glm::vec3(0.0F) : c->startPosition()->Value.Position};
  }
  return table;
}

// The places a touch can aim at: the cards, the piles, the bare table and past its edge.
glm::vec3 Aim(RulesHarness& h, std::mt19937& random) {
  const auto cards = h.Cards();
  switch (random() % 6) {
    case 0:
    case 1:
    case 2: return cards[random() % cards.size()]->position()->Value;
    case 3: return h.Stacks()[random() % h.Stacks().size()]->position()->Value;
    case 4: return random() % 2 ? h.Foundations()[random() % 4]->position()->Value : h.game().deckEntity()->position()->Value;
    default: return random() % 2 ? glm::vec3(30.0F, 0.0F, 50.0F) : glm::vec3(30.0F, 0.0F, 100.0F);
  }
}

enum class Player { Possible, Stress };

// One game's random input and the checks after every frame.
class Game {
 public:
  Game(RulesHarness& h, std::uint32_t seed, Player player) : _h(h), _random(seed), _player(player) {}

  void Frame(int frame) {
    if (_player == Player::Possible) {
      Possible();
    } else {
      Stress();
    }
    ASSERT_NO_FATAL_FAILURE(CheckPiles(_h)) << "frame " << frame << Recent();
    // An aid at work and the end of a drag close their gaps over several frames.
    if (!EndDragPending(_h) && !Blocked()) {
      ASSERT_NO_FATAL_FAILURE(CheckOrders(_h)) << "frame " << frame << Recent();
    }
  }

 private:
  // The input of the last frames, for the message of a failure.
  void Note(const std::string& what) {
    _recent.push_back(std::to_string(_h.frame()) + " " + what);
    if (_recent.size() > 24) _recent.erase(_recent.begin());
  }
  [[nodiscard]] std::string Recent() const {
    std::string text = "; last input:";
    for (const std::string& line : _recent) text += "\n  " + line;
    return text;
  }
  std::string Touch(const char* what, const glm::vec3& at) {
    const auto hits = _h.Cards();
    std::string name = std::string(what) + " (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")";
    for (GameEntity* card : hits) {
      if (card->position()->Value == at) return name + " on " + card->cardKey()->Value.ToString();
    }
    return name;
  }
  void Down(const glm::vec3& at) { Note(Touch("down", at)); _h.PointerDown(at); }
  void Move(const glm::vec3& at) { Note(Touch("drag", at)); _h.Drag(at); }
  void Up(const glm::vec3& at) { Note(Touch("up", at)); _h.PointerUp(at); }

  [[nodiscard]] bool Quiet() {
    return !EndDragPending(_h) && _h.game().gameStage()->Value != EGameStage::AutoCollecting;
  }
  [[nodiscard]] bool Won() { return _h.game().gameStage()->Value == EGameStage::Score; }
  // The blocking window of an aid covers the table: the player's touches land on it.
  [[nodiscard]] bool Blocked() {
    return !_h.openWindows().empty() && _h.openWindows().back() == "Ui::Windows::BlockScreenWindow";
  }

  // An undo checked against the snapshot it steps back to, when nothing is on its way.
  void Undo() {
    Note("undo");
    if (!Quiet()) {
      _h.action().CreateEntity()->isUndoStep(true);
      _h.Frames(1);
      return;
    }
    const auto& history = _h.saver->cardHistory;
    const Shell::CardSaveValuesList top = history.empty() ? nullptr : history[history.size() >= 2 ? history.size() - 2 : 0];
    const int score = _h.game().score()->Value;
    const int moves = _h.game().moves()->Value;
    _h.action().CreateEntity()->isUndoStep(true);
    _h.Frames(1);
    ASSERT_EQ(_h.game().score()->Value, score);
    ASSERT_EQ(_h.game().moves()->Value, moves);
    if (!top) return;
    const auto actual = Actual(_h, top);
    const auto expected = Expected(top, _h.playerSettings->Settings()->LeftHandMode);
    for (const auto& [key, want] : expected) {
      const Restored& got = actual.at(key);
      ASSERT_TRUE(got == want) << key.ToString() << ": order " << got.order << " / " << want.order << ", available "
                               << got.available << " / " << want.available << ", face up " << got.frontUp << " / "
                               << want.frontUp << ", upper deck " << got.inUpperDeck << " / " << want.inUpperDeck
                               << ", owner " << (got.owner == want.owner) << ", place " << (got.place == want.place);
    }
  }

  // What the in-game menu does for the stick and the shuffle: the blocking window, then the command.
  void Aid(bool stick) {
    Note(stick ? "stick" : "shuffle");
    Ui::Framework::SignalExtensions::OpenWindow<Ui::Windows::BlockScreenWindow>(_h.scene().Bus(),
                                                                                Ui::Framework::EWindowLayer::Local);
    ActionEntity* command = _h.action().CreateEntity();
    if (stick) {
      command->isMagicStick(true);
    } else {
      command->isShuffle(true);
    }
  }

  // A new round from the menu or the score window, played on once it is dealt.
  void Restart() {
    Note("restart");
    _h.action().CreateEntity()->isRestartRound(true);
    _down = false;
    _h.Frames(1);
    ASSERT_TRUE(_h.FramesUntil([this] { return _h.Cards().size() == 52 && _h.DealDone() && _h.CardsResting(); }, 900));
  }

  void SwitchHand() {
    const bool on = !_h.playerSettings->Settings()->LeftHandMode;
    Note("left hand");
    _h.action().CreateEntity()->AddLeftHand(on);
    _h.playerSettings->Settings()->LeftHandMode = on;
  }

  // The menu and the aids, shared by both players; true when one was raised. The menu lies under
  // an aid's blocking window.
  bool Menu(unsigned roll) {
    if (Blocked()) return false;
    if ((Won() && roll < 50) || (roll == 11 && _random() % 40 == 0)) {
      Restart();
      return true;
    }
    if (roll < 6) {
      Undo();
      return true;
    } else if (roll < 8) {
      Note("hint");
      _h.action().CreateEntity()->ReplaceHint(true);
    } else if (roll == 8 && _random() % 4 == 0) {
      Aid(true);
    } else if (roll == 9 && _random() % 8 == 0) {
      Aid(false);
    } else if (roll == 10 && _random() % 8 == 0) {
      SwitchHand();
    } else if (roll < 15 && _h.game().gameStage()->Value == EGameStage::AutoCollecting) {
      Note("auto-collect");
      _h.action().CreateEntity()->isAutoCollect(true);
    } else {
      return false;
    }
    _h.Frames(1);
    return true;
  }

  // One finger: presses and releases alternate, the menu only while it is up, nothing while an
  // aid's blocking window covers the table.
  void Possible() {
    const unsigned roll = _random() % 100;
    if (Blocked()) {
      _h.Frames(1);
      return;
    }
    if (_down) {
      if (roll < 50) {
        Move(Aim(_h, _random));
      } else if (roll < 85) {
        Up(Aim(_h, _random));
        _down = false;
      }
    } else if (Menu(roll)) {
      return;
    } else if (roll < 55) {
      Down(Aim(_h, _random));
      _down = true;
    } else if (roll < 75) {
      const glm::vec3 at = Aim(_h, _random);
      Down(at);
      Up(at);
    }
    _h.Frames(1);
  }

  // Any event at any time, whatever the pointer did before; only an aid's blocking window holds
  // them, as it holds every touch and the menu.
  void Stress() {
    const unsigned roll = _random() % 100;
    if (Blocked()) {
      _h.Frames(1);
      return;
    }
    if (roll < 15 && Menu(roll)) return;
    if (roll < 20) {
      Down(Aim(_h, _random));
    } else if (roll < 35) {
      Move(Aim(_h, _random));
    } else if (roll < 50) {
      Up(Aim(_h, _random));
    } else if (roll < 60) {
      const glm::vec3 at = Aim(_h, _random);
      Down(at);
      Up(at);
    } else if (roll < 63) {
      Up(Aim(_h, _random));
      Down(Aim(_h, _random));
    } else if (roll < 68) {
      Note("draw");
      _h.action().CreateEntity()->isPlayDeck(true);
    } else if (roll < 69) {
      Note("auto-collect");
      _h.action().CreateEntity()->isAutoCollect(true);
    }
    _h.Frames(1);
  }

  RulesHarness& _h;
  std::mt19937 _random;
  Player _player;
  bool _down = false;
  std::vector<std::string> _recent;
};

void PlaySeed(int seed, Player player, int frames) {
  std::mt19937 deck(static_cast<std::uint32_t>(seed) ^ 0x5eedU);
  RulesHarness h;
  h.deckDraw = [&deck](int n) { return static_cast<int>(deck() % static_cast<std::uint32_t>(n)); };
  ASSERT_TRUE(h.StartDealt());
  Game game(h, static_cast<std::uint32_t>(seed), player);
  for (int frame = 0; frame < frames; ++frame) {
    ASSERT_NO_FATAL_FAILURE(game.Frame(frame)) << "frame " << frame;
  }
}

class RandomPlay : public ::testing::TestWithParam<std::tuple<Player, int>> {};

TEST_P(RandomPlay, KeepsTheTableWholeAndUndoExact) {
  const auto [player, chunk] = GetParam();
  const int first = Setting("RANDOM_PLAY_FIRST_SEED", 0);
  const int seeds = Setting("RANDOM_PLAY_SEEDS", 100);
  const int frames = Setting("RANDOM_PLAY_FRAMES", 1500);
  const int begin = first + seeds * chunk / Chunks;
  const int end = first + seeds * (chunk + 1) / Chunks;
  const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
  std::vector<int> failed;
  for (int seed = begin; seed < end; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int before = result.total_part_count();
    PlaySeed(seed, player, frames);
    if (result.total_part_count() != before) failed.push_back(seed);
  }
  std::ostringstream line;
  line << "RandomPlay " << (player == Player::Possible ? "player" : "stress") << " seeds " << begin << ".." << end - 1
       << ": " << (end - begin) - static_cast<int>(failed.size()) << " passed, " << failed.size() << " failed";
  for (const int seed : failed) line << ' ' << seed;
  std::cout << line.str() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay,
                         ::testing::Combine(::testing::Values(Player::Possible, Player::Stress),
                                            ::testing::Range(0, Chunks)),
                         [](const ::testing::TestParamInfo<RandomPlay::ParamType>& info) {
                           return std::string(std::get<0>(info.param) == Player::Possible ? "Player" : "Stress") +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
