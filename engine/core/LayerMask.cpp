#include "engine/core/LayerMask.h"

#include <array>

namespace Engine::Core {
namespace {

constexpr std::array<std::string_view, LayerMask::LayerCount> Names = {
    "Default", "", "Ignore Raycast", "", "", "UI", "", "",
    "Player", "Interactable", "Ai", "Card", "Table", "Deck", "Foundation", "Stack",
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) noexcept {
    if (name.empty()) return -1;
    for (int i = 0; i < LayerCount; ++i)
        if (Names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return std::string(Names[static_cast<std::size_t>(layer)]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) noexcept {
    int mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace Engine::Core
