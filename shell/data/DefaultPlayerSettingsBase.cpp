/*
 * Reads the first-run player settings from their JSON file.
 */
#include "shell/data/DefaultPlayerSettingsBase.h"

#include "shell/JsonFields.h"
#include "shell/data/AssetFile.h"
#include "shell/settings/PlayerSettingsJson.h"

namespace Shell {

std::shared_ptr<DefaultPlayerSettingsBase> DefaultPlayerSettingsBase::Load(const std::filesystem::path& assetsFolder) {
    return AssetFile::Parse(assetsFolder / FileName, [](const nlohmann::json& j) {
        auto settings = std::make_shared<PlayerSettings>();
        // The values sit one level down, under "settings", and are written over a default-made
        // object.
        from_json(JsonFields::ObjectMember(j, "settings"), *settings);
        return std::make_shared<DefaultPlayerSettingsBase>(std::move(settings));
    });
}

}  // namespace Shell
