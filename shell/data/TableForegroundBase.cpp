/*
 * Reads the "tableForegrounds" member of the JSON file as sprites and wraps the resulting list in
 * a shared object.
 */
#include "shell/data/TableForegroundBase.h"

#include "shell/data/AssetFile.h"

namespace Shell {

std::shared_ptr<TableForegroundBase> TableForegroundBase::Load(const std::filesystem::path& assetsFolder) {
    return AssetFile::Parse(assetsFolder / FileName, [](const nlohmann::json& j) {
        return std::make_shared<TableForegroundBase>(AssetFile::SpritesMember(j, "tableForegrounds"));
    });
}

}  // namespace Shell
