/*
 * Loads the name list from JSON and draws random names from it. Load builds the object with the
 * caller's random function, and GetRandomName first proves that an acceptable name can be drawn,
 * then draws until it hits one.
 */
#include "shell/data/NamesBase.h"

#include <algorithm>
#include <stdexcept>

#include "shell/data/AssetFile.h"

namespace Shell {

std::shared_ptr<NamesBase> NamesBase::Load(const std::filesystem::path& assetsFolder, RandomRange range) {
    return AssetFile::Parse(assetsFolder / FileName, [&](const nlohmann::json& j) {
        std::vector<std::string> names;
        for (const nlohmann::json& entry : AssetFile::ListMember(j, "names")) names.push_back(AssetFile::TextOf(entry, "name"));
        return std::make_shared<NamesBase>(std::move(names), std::move(range));
    });
}

std::string NamesBase::GetRandomName(std::span<const std::string> excludeNames) const {
    const int count = static_cast<int>(names.size());
    const auto acceptable = [&](const std::string& name) {
        return !name.empty() && std::find(excludeNames.begin(), excludeNames.end(), name) == excludeNames.end();
    };
    // Five names give 4, so indexes 0 to 3 are checked; one name gives 1; an empty list skips the
    // loop and throws.
    const int drawable = std::max(count - 1, 1);
    bool any = false;
    for (int index = 0; index < std::min(drawable, count) && !any; ++index)
        any = acceptable(names[static_cast<std::size_t>(index)]);
    if (!any) throw std::invalid_argument("[NamesBase] No name left to choose");
    // Ends only because the check above found an acceptable name within the drawn indexes.
    while (true) {
        const std::string& name = names[static_cast<std::size_t>(range(0, count - 1))];
        if (acceptable(name)) return name;
    }
}

}  // namespace Shell
