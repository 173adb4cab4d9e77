/*
 * Reads name and template pairs from JSON into a list and looks templates up by name. Load takes
 * both texts of each entry in file order, and Get searches that list.
 */
#include "shell/data/PrefabsBase.h"

#include <stdexcept>

#include "shell/JsonFields.h"
#include "shell/data/AssetFile.h"

namespace Shell {

std::shared_ptr<PrefabsBase> PrefabsBase::Load(const std::filesystem::path& assetsFolder) {
    return AssetFile::Parse(assetsFolder / FileName, [](const nlohmann::json& j) {
        std::vector<Prefab> prefabs;
        for (const nlohmann::json& entry : AssetFile::ListMember(j, "prefabs"))
            prefabs.push_back(Prefab{AssetFile::TextOf(JsonFields::Member(entry, "Name"), "Name"),
                                     AssetFile::TextOf(JsonFields::Member(entry, "GameObject"), "GameObject")});
        return std::make_shared<PrefabsBase>(std::move(prefabs));
    });
}

// With duplicate names the first entry wins. The returned reference points into this object, so it
// must not outlive it.
const std::string& PrefabsBase::Get(std::string_view name) const {
    for (const Prefab& prefab : prefabs)
        if (prefab.Name == name) return prefab.GameObject;
    throw std::invalid_argument("[PrefabsBase] Can't find prefab with name: " + std::string(name));
}

}  // namespace Shell
