#pragma once

#include <functional>
#include <memory>

#include "rules/cards/IRandom.h"

namespace Ecs {

// Where the random source of each new deck comes from. Unbound, every deck gets a freshly
// clock-seeded generator; tests bind one to know every card of the deal.
struct DeckRandomSource {
  std::function<std::unique_ptr<Core::Cards::IRandom>()> Make;
};

}  // namespace Ecs
