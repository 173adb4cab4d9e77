#pragma once

#include "rules/cards/CardKey.h"

namespace Ecs {

// The deal filter: may this card be dealt as card number index of the deal (from 0, over all
// stacks)?
class ICardDealer {
 public:
  virtual ~ICardDealer() = default;
  [[nodiscard]] virtual bool IsCardValid(Core::Cards::CardKey vCardKey, int index) = 0;
};

}  // namespace Ecs
