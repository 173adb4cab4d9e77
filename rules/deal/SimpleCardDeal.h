#pragma once

#include <vector>

#include "rules/cards/ECardRank.h"
#include "rules/deal/ICardDealer.h"

namespace Ecs {

// The deal filter in use: spreads the hidden cards over colours and ranks. Apart from seven free
// positions, no two dealt cards share both colour and rank.
class SimpleCardDeal final : public ICardDealer {
 public:
  [[nodiscard]] bool IsCardValid(Core::Cards::CardKey vCardKey, int index) override;
  // True at the free positions; nothing calls it.
  [[nodiscard]] static bool IsCardShowItFace(int index) noexcept;

 private:
  std::vector<Core::Cards::ECardRank> redCards;
  std::vector<Core::Cards::ECardRank> blackCards;
};

}  // namespace Ecs
