#pragma once

#include "rules/deal/ICardDealer.h"

namespace Ecs {

// An earlier deal filter that nothing creates, kept with its rules.
class OldCardDeal final : public ICardDealer {
 public:
  [[nodiscard]] bool IsCardValid(Core::Cards::CardKey vCardKey, int index) override {
    return CardValid(vCardKey, index, index, index);
  }

 private:
  [[nodiscard]] static bool CardValid(Core::Cards::CardKey vCardKey, int indexInStack, int maxCountStack, int cardIndex);
};

}  // namespace Ecs
