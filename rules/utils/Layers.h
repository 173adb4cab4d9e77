#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/LayerMask.h"

namespace Core::Utils {

// The engine layers of the table's objects by name, each id looked up once per run on first use
// and kept whatever the engine answered (-1 for a name the project lacks). The input systems tell
// cards, the deck, the table, foundations and stacks apart by these. Main thread only.
class Layers {
 public:
  static constexpr const char* Default = "Default";
  static constexpr const char* Player = "Player";
  static constexpr const char* Ai = "Ai";
  static constexpr const char* Interactable = "Interactable";
  static constexpr const char* Card = "Card";
  static constexpr const char* Table = "Table";
  static constexpr const char* Deck = "Deck";
  static constexpr const char* Foundation = "Foundation";
  static constexpr const char* Stack = "Stack";

  class Layer {
   public:
    explicit Layer(std::string name) : _name(std::move(name)) {}
    [[nodiscard]] int Id() {
      if (!_id) _id = Engine::Core::LayerMask::NameToLayer(_name);
      return *_id;
    }

   private:
    std::string _name;
    std::optional<int> _id;
  };

  [[nodiscard]] static int PlayerLayer() { return _playerLayer.Id(); }
  [[nodiscard]] static int InteractableLayer() { return _interactableLayer.Id(); }
  [[nodiscard]] static int DefaultLayer() { return _defaultLayer.Id(); }
  [[nodiscard]] static int CardLayer() { return _cardLayer.Id(); }
  [[nodiscard]] static int TableLayer() { return _tableLayer.Id(); }
  [[nodiscard]] static int DeckLayer() { return _deckLayer.Id(); }
  [[nodiscard]] static int FoundationLayer() { return _foundationLayer.Id(); }
  [[nodiscard]] static int StackLayer() { return _stackLayer.Id(); }

 private:
  // "Ai" has a name but no layer object: nothing looks its id up.
  static inline Layer _playerLayer{Player};
  static inline Layer _interactableLayer{Interactable};
  static inline Layer _defaultLayer{Default};
  static inline Layer _cardLayer{Card};
  static inline Layer _tableLayer{Table};
  static inline Layer _deckLayer{Deck};
  static inline Layer _foundationLayer{Foundation};
  static inline Layer _stackLayer{Stack};
};

// Raycast masks made of named layers, each computed once per run on first use (the bits of the
// named layers that exist). Nothing in the game reads them yet.
class LayerMasks {
 public:
  class Mask {
   public:
    Mask(std::initializer_list<std::string_view> layerNames) : _layerNames(layerNames.begin(), layerNames.end()) {}
    [[nodiscard]] int Value() {
      if (!_value) {
        int bits = 0;
        for (const std::string& name : _layerNames) bits |= Engine::Core::LayerMask::GetMask({name});
        _value = bits;
      }
      return *_value;
    }

   private:
    std::vector<std::string> _layerNames;
    std::optional<int> _value;
  };

  [[nodiscard]] static int Player() { return PlayerMask.Value(); }
  [[nodiscard]] static int Interactable() { return InteractableMask.Value(); }
  [[nodiscard]] static int InteractableAndAi() { return InteractableAndAiMask.Value(); }
  [[nodiscard]] static int Ai() { return AiMask.Value(); }
  [[nodiscard]] static int All() { return AllMask.Value(); }

 private:
  static inline Mask PlayerMask{Layers::Player};
  static inline Mask InteractableMask{Layers::Interactable};
  static inline Mask AiMask{Layers::Ai};
  static inline Mask InteractableAndAiMask{Layers::Interactable, Layers::Ai};
  static inline Mask AllMask{Layers::Default, Layers::Player, Layers::Interactable, Layers::Ai};
};

}  // namespace Core::Utils

namespace Ecs::Views {
// The rules' name for the same cache.
using Layers = ::Core::Utils::Layers;
}  // namespace Ecs::Views
