/*
 * Accepts or rejects a card by position first, then by the ranks already accepted in its colour.
 */
#include "rules/deal/SimpleCardDeal.h"

#include <algorithm>
#include <array>

namespace Ecs {

bool SimpleCardDeal::IsCardShowItFace(int index) noexcept {
  static constexpr std::array Free{0, 7, 13, 19, 24, 26, 27};
  return std::find(Free.begin(), Free.end(), index) != Free.end();
}

bool SimpleCardDeal::IsCardValid(Core::Cards::CardKey vCardKey, int index) {
  // Returns before anything is recorded, so a red Seven dealt at position 0 does not block another
  // red Seven later.
  if (IsCardShowItFace(index)) return true;
  const bool red = vCardKey.Suit == Core::Cards::ECardSuit::Diamonds || vCardKey.Suit == Core::Cards::ECardSuit::Hearts;
  std::vector<Core::Cards::ECardRank>& dealt = red ? redCards : blackCards;
  if (std::find(dealt.begin(), dealt.end(), vCardKey.Rank) != dealt.end()) return false;
  dealt.push_back(vCardKey.Rank);
  return true;
}

}  // namespace Ecs
