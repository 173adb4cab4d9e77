#pragma once

#include <string>
#include <string_view>

namespace Shell {

// The named object templates of the game's scene objects ("Card", "Deck", "Table_Vert", ...).
class IPrefabsBase {
public:
    virtual ~IPrefabsBase() = default;

    // The engine template name of the first entry whose Name equals name exactly; throws
    // std::invalid_argument("[PrefabsBase] Can't find prefab with name: " + name) when none does.
    [[nodiscard]] virtual const std::string& Get(std::string_view name) const = 0;
};

}  // namespace Shell
