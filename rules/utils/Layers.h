#pragma once

#include "engine/core/LayerMask.h"

namespace Ecs::Views {

// The engine layers of the table's objects, each looked up once by name.
class Layers {
 public:
  Layers() = delete;

  [[nodiscard]] static int CardLayer() {
    static const int layer = Engine::Core::LayerMask::NameToLayer("Card");
    return layer;
  }
  [[nodiscard]] static int DeckLayer() {
    static const int layer = Engine::Core::LayerMask::NameToLayer("Deck");
    return layer;
  }
  [[nodiscard]] static int TableLayer() {
    static const int layer = Engine::Core::LayerMask::NameToLayer("Table");
    return layer;
  }
  [[nodiscard]] static int FoundationLayer() {
    static const int layer = Engine::Core::LayerMask::NameToLayer("Foundation");
    return layer;
  }
  [[nodiscard]] static int StackLayer() {
    static const int layer = Engine::Core::LayerMask::NameToLayer("Stack");
    return layer;
  }
};

}  // namespace Ecs::Views
