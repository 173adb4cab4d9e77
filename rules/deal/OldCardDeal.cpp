/*
 * Judges a card by its rank and its position in the deal, with no memory of earlier cards. The
 * rules run from top to bottom and the first that matches decides.
 */
#include "rules/deal/OldCardDeal.h"

#include <cstdlib>
#include <initializer_list>

#include "engine/core/Log.h"

namespace Ecs {
namespace {

bool In(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

}  // namespace

bool OldCardDeal::CardValid(Core::Cards::CardKey vCardKey, int indexInStack, int maxCountStack, int cardIndex) {
  const int rank = static_cast<int>(vCardKey.Rank);
  const bool ace = vCardKey.Rank == Core::Cards::ECardRank::A;
  if (ace && In(cardIndex, {5, 6, 12})) return false;
  if (ace && In(cardIndex, {19, 24, 26, 27})) return true;
  if (rank <= 3 && In(cardIndex, {20, 22, 23, 25})) return true;
  if (rank <= 4 && In(cardIndex, {0, 1, 7, 8, 13})) return true;
  if (rank <= 4 && In(cardIndex, {5, 6, 12})) return false;
  if (In(cardIndex, {5, 6, 12})) {
    if (rank < static_cast<int>(Core::Cards::ECardRank::Q)) return false;
    Engine::Core::Log::Message("<color=yellow>ADD!!!</color>");
    return true;
  }
  // IsCardValid passes one number for both the index and the maximum, so they cancel out: a Five
  // gives 5 and passes, a Six gives 6 and fails.
  return std::abs(rank + indexInStack - maxCountStack) < 6;
}

}  // namespace Ecs
