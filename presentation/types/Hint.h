#pragma once

#include "shell/types/Uid.h"

namespace Core::Utils {

// A move the hint rules found: the card to play and the card, empty stack or foundation it goes to.
struct Hint {
  ::Utils::Uid ToPlay;
  ::Utils::Uid MoveTo;

  Hint() = default;
  Hint(::Utils::Uid toPlay, ::Utils::Uid moveTo) : ToPlay(toPlay), MoveTo(moveTo) {}

  friend bool operator==(const Hint& l, const Hint& r) noexcept = default;
};

}  // namespace Core::Utils
