#include "shell/settings/PlayerSettingsJson.h"

#include "shell/JsonFields.h"

namespace Shell {

void to_json(nlohmann::ordered_json& json, const PlayerSettings& settings) {
    json = nlohmann::ordered_json::object();
    json["TableForegroundIndex"] = settings.TableForegroundIndex;
    json["CardBackTextureIndex"] = settings.CardBackTextureIndex;
    json["PlayerAvatarIndex"] = settings.PlayerAvatarIndex;
    json["OrientationType"] = static_cast<std::int32_t>(settings.OrientationType);
    json["MusicVolume"] = JsonFields::AsWritten(settings.MusicVolume);
    json["SoundFxVolume"] = JsonFields::AsWritten(settings.SoundFxVolume);
    json["MusicOn"] = settings.MusicOn;
    json["SoundFxOn"] = settings.SoundFxOn;
    json["VibrationOn"] = settings.VibrationOn;
    json["LeftHandMode"] = settings.LeftHandMode;
    json["FirstStart"] = settings.FirstStart;
    json["StickCount"] = settings.StickCount;
    json["ShuffleCount"] = settings.ShuffleCount;
}

void from_json(const nlohmann::json& json, PlayerSettings& settings) {
    using namespace JsonFields;
    settings.TableForegroundIndex = Int32Member(json, "TableForegroundIndex");
    settings.CardBackTextureIndex = Int32Member(json, "CardBackTextureIndex");
    settings.PlayerAvatarIndex = Int32Member(json, "PlayerAvatarIndex");
    settings.OrientationType = static_cast<EOrientationType>(Int32Member(json, "OrientationType"));
    settings.MusicVolume = FloatMember(json, "MusicVolume");
    settings.SoundFxVolume = FloatMember(json, "SoundFxVolume");
    settings.MusicOn = BoolMember(json, "MusicOn");
    settings.SoundFxOn = BoolMember(json, "SoundFxOn");
    settings.VibrationOn = BoolMember(json, "VibrationOn");
    settings.LeftHandMode = BoolMember(json, "LeftHandMode");
    settings.FirstStart = BoolMember(json, "FirstStart");
    settings.StickCount = Int32Member(json, "StickCount");
    settings.ShuffleCount = Int32Member(json, "ShuffleCount");
}

}  // namespace Shell
