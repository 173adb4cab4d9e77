#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "model/ContextsExtensions.h"
#include "rules/utils/EcsCardUtils.h"
#include "tests/support/rules/RulesHarness.h"

namespace {

using RulesSupport::RulesHarness;
using Ecs::Utils::EcsCardUtils;

// Bounded so that the whole rules test stays near half a minute under the sanitizers.
constexpr int Seeds = 10;
constexpr int FramesPerSeed = 1500;

bool EndDragPending(RulesHarness& h) {
  for (ActionEntity* command : h.action().GetEntities()) {
    if (command->hasEndDragCard()) return true;
  }
  return false;
}

// Every card in exactly one pile of the kind its owner is.
void CheckPiles(RulesHarness& h) {
  const auto cards = h.Cards();
  ASSERT_EQ(cards.size(), 52U);
  for (GameEntity* card : cards) {
    SCOPED_TRACE(card->cardKey()->Value.ToString());
    const int places = card->isInDeck() + card->isInUpperDeck() + card->isInStack() + card->isInFoundation();
    ASSERT_EQ(places, 1);
    GameEntity* owner = ContextsExtensions::GetEntityWithUid(h.game(), card->owner()->Uid);
    ASSERT_NE(owner, nullptr);
    ASSERT_TRUE(card->isInStack() ? owner->isCardStack()
                                  : card->isInFoundation() ? owner->isFoundation() : owner->isDeck());
  }
}

// The orders of every stack, foundation and the upper deck are consecutive, and the face-up cards
// of a stack make a valid run.
void CheckOrders(RulesHarness& h) {
  std::map<std::pair<int, bool>, std::vector<GameEntity*>> piles;
  for (GameEntity* card : h.Cards()) {
    if (card->isInDeck()) continue;
    piles[{card->owner()->Uid.GetHashCode(), card->isInUpperDeck()}].push_back(card);
  }
  for (auto& [pile, cards] : piles) {
    std::sort(cards.begin(), cards.end(),
              [](GameEntity* l, GameEntity* r) { return l->orderIndex()->Value < r->orderIndex()->Value; });
    for (std::size_t i = 1; i < cards.size(); ++i) {
      ASSERT_EQ(cards[i]->orderIndex()->Value, cards[i - 1]->orderIndex()->Value + 1) << "pile " << pile.first;
      if (cards[i]->isInStack() && cards[i - 1]->isFrontUp()) {
        ASSERT_TRUE(cards[i]->isFrontUp());
        ASSERT_TRUE(EcsCardUtils::CanMoveToStack(cards[i]->cardKey()->Value, cards[i - 1]->cardKey()->Value))
            << cards[i]->cardKey()->Value.ToString() << " on " << cards[i - 1]->cardKey()->Value.ToString();
      }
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

std::map<Core::Cards::CardKey, Restored> Expected(const Shell::CardSaveValuesList& values) {
  std::map<Core::Cards::CardKey, Restored> table;
  for (const auto& v : *values) table[v.CardKey] = {v.Owner, v.OrderIndex, v.IsAvailable, v.IsFrontUp, v.IsInUpperDeck, v.Position};
  return table;
}

std::map<Core::Cards::CardKey, Restored> Actual(RulesHarness& h) {
  std::map<Core::Cards::CardKey, Restored> table;
  for (GameEntity* c : h.Cards()) {
    table[c->cardKey()->Value] = {c->owner()->Uid, c->orderIndex()->Value, c->isAvailable(), c->isFrontUp(),
                                  c->isInUpperDeck(), c->startPosition()->Value.Position};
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

TEST(RandomPlay, TouchesAndCommandsKeepTheTableWholeAndUndoExact) {
  for (int seed = 0; seed < Seeds; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    RulesHarness h;
    h.deckDraw = [&random](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
    ASSERT_TRUE(h.StartDealt());
    for (int frame = 0; frame < FramesPerSeed; ++frame) {
      const unsigned roll = random() % 100;
      const bool quiet = !EndDragPending(h) && h.game().gameStage()->Value != EGameStage::AutoCollecting;
      if (roll < 6 && quiet) {
        const Shell::CardSaveValuesList top =
            h.saver->cardHistory.empty() ? nullptr
                                         : h.saver->cardHistory[h.saver->cardHistory.size() >= 2 ? h.saver->cardHistory.size() - 2 : 0];
        const int score = h.game().score()->Value;
        const int moves = h.game().moves()->Value;
        h.action().CreateEntity()->isUndoStep(true);
        h.Frames(1);
        ASSERT_EQ(h.game().score()->Value, score);
        ASSERT_EQ(h.game().moves()->Value, moves);
        if (top) {
          ASSERT_TRUE(Actual(h) == Expected(top)) << "frame " << frame;
        }
      } else {
        if (roll < 20) {
          h.PointerDown(Aim(h, random));
        } else if (roll < 35) {
          h.Drag(Aim(h, random));
        } else if (roll < 50) {
          h.PointerUp(Aim(h, random));
        } else if (roll < 60) {
          const glm::vec3 at = Aim(h, random);
          h.PointerDown(at);
          h.PointerUp(at);
        } else if (roll < 65) {
          h.action().CreateEntity()->isPlayDeck(true);
        } else if (roll < 66) {
          h.action().CreateEntity()->isAutoCollect(true);
        }
        h.Frames(1);
      }
      ASSERT_NO_FATAL_FAILURE(CheckPiles(h)) << "frame " << frame;
      if (!EndDragPending(h)) {
        ASSERT_NO_FATAL_FAILURE(CheckOrders(h)) << "frame " << frame;
      }
    }
  }
}

}  // namespace
