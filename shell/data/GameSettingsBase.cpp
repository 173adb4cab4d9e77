/*
 * Turns the game-settings JSON into one GameSettings object. The reads run inside
 * AssetFile::Parse, so an exception from any of them is reported with the file's name and no
 * half-filled object gets out.
 */
#include "shell/data/GameSettingsBase.h"

#include "shell/JsonFields.h"
#include "shell/data/AssetFile.h"

namespace Shell {

namespace {

// A transform is an object with two nested vectors, "Position" and "Rotation", each with x, y and
// z.
TransformVo ReadTransform(const nlohmann::json& object, const char* key) {
    const nlohmann::json& j = JsonFields::ObjectMember(object, key);
    return TransformVo{AssetFile::VectorMember(j, "Position"), AssetFile::VectorMember(j, "Rotation")};
}

}  // namespace

std::shared_ptr<GameSettingsBase> GameSettingsBase::Load(const std::filesystem::path& assetsFolder) {
    return AssetFile::Parse(assetsFolder / FileName, [](const nlohmann::json& j) {
        using namespace JsonFields;
        auto settings = std::make_shared<GameSettings>();
        // Each key has the same name as its field, so a renamed field needs its key here and in
        // the asset changed with it.
        settings->CameraHorizTransform = ReadTransform(j, "CameraHorizTransform");
        settings->CameraVertTransform = ReadTransform(j, "CameraVertTransform");
        settings->TableTransform = ReadTransform(j, "TableTransform");
        settings->CardInitialZPos = FloatMember(j, "CardInitialZPos");
        settings->PutOnTableZThreshold = FloatMember(j, "PutOnTableZThreshold");
        settings->PutOnTableYThreshold = FloatMember(j, "PutOnTableYThreshold");
        settings->FastGameDelayFrames = Int32Member(j, "FastGameDelayFrames");
        settings->StandardGameDelayFrames = Int32Member(j, "StandardGameDelayFrames");
        settings->TimeForHelp = Int32Member(j, "TimeForHelp");
        return std::make_shared<GameSettingsBase>(std::move(settings));
    });
}

}  // namespace Shell
