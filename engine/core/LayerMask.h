#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine::Core {

// The project's named layers and masks built from them. The table is fixed in code (there is no
// editor): 0 "Default", 2 "Ignore Raycast", 5 "UI", then the game's own layers from 8: "Player",
// "Interactable", "Ai", "Card", "Table", "Deck", "Foundation", "Stack".
class LayerMask {
public:
    static constexpr int LayerCount = 32;
    // Every layer but "Ignore Raycast": what a raycast without a mask of its own hits.
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr int AllLayers = ~0;

    LayerMask() = delete;

    // -1 for a name the project does not have.
    [[nodiscard]] static int NameToLayer(std::string_view name) noexcept;
    // Empty for an unnamed or out-of-range layer.
    [[nodiscard]] static std::string LayerToName(int layer);
    // The bits of the named layers that exist; unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names) noexcept;
    [[nodiscard]] static bool Contains(int mask, int layer) noexcept {
        return layer >= 0 && layer < LayerCount && (mask & (1 << layer)) != 0;
    }
};

}  // namespace Engine::Core
