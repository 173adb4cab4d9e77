#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/data/IPrefabsBase.h"

namespace Shell {

// The named object templates, listed in "Prefabs.json": each entry maps a name the game asks for
// to the engine template that builds it.
class PrefabsBase : public IPrefabsBase {
public:
    struct Prefab {
        std::string Name;
        // The engine template's name.
        std::string GameObject;
    };
    static constexpr const char* FileName = "Prefabs.json";

    explicit PrefabsBase(std::vector<Prefab> prefabs) : prefabs(std::move(prefabs)) {}
    [[nodiscard]] static std::shared_ptr<PrefabsBase> Load(const std::filesystem::path& assetsFolder);

    [[nodiscard]] const std::string& Get(std::string_view name) const override;
    [[nodiscard]] const std::vector<Prefab>& Prefabs() const noexcept { return prefabs; }

private:
    std::vector<Prefab> prefabs;
};

// A record holding one template; nothing uses it.
struct PrefabVo {
    std::string Prefab;
};

}  // namespace Shell
