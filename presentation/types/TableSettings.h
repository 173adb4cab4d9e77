#pragma once

#include <memory>
#include <vector>

#include "presentation/types/TransformInfo.h"

namespace Core::Models {

using TransformList = std::vector<Core::Utils::TransformInfo>;

// The table layout the table view reads from its anchors: one place per stack, per foundation and
// per upper-deck slot, and the deck's place. A value whose lists are shared references: a copy
// holds the same lists, so the upper deck that takes FromDeckPlaces keeps the layout's list itself.
// Lists are null until the view makes them; UnderDeck is never set.
struct TableSettings {
  std::shared_ptr<TransformList> CardPlaces;
  std::shared_ptr<TransformList> Foundations;
  std::shared_ptr<TransformList> FromDeckPlaces;
  Core::Utils::TransformInfo DeckPlace;
  Core::Utils::TransformInfo UnderDeck;
};

}  // namespace Core::Models
