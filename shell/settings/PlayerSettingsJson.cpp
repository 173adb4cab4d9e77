/*
 * Translates the settings record to and from a JSON object whose keys are spelled out here. Both
 * from_json overloads go through Read, and the notes pointer picks the mode: null is strict, a
 * list is lenient. Read offers each member's current value as its fallback, so what the record
 * holds beforehand decides what an unusable member becomes.
 */
#include "shell/settings/PlayerSettingsJson.h"

#include <stdexcept>

#include "shell/JsonFields.h"
#include "shell/types/Count.h"

namespace Shell {

void to_json(nlohmann::ordered_json& json, const PlayerSettings& settings) {
    // Drops whatever the value held before. An ordered_json keeps insertion order, so the order of
    // the assignments below is the order in the file.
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

namespace {

void Read(const nlohmann::json& json, PlayerSettings& settings, std::vector<std::string>* notes) {
    // Applies in lenient mode too: an array or a number in place of the object is an error, not a
    // record full of defaults.
    if (!json.is_object()) throw std::runtime_error(std::string("the settings must be an object, not ") + json.type_name());
    JsonFields::MemberReader reader(notes);
    settings.TableForegroundIndex = reader.Int32(json, "TableForegroundIndex", settings.TableForegroundIndex);
    settings.CardBackTextureIndex = reader.Int32(json, "CardBackTextureIndex", settings.CardBackTextureIndex);
    settings.PlayerAvatarIndex = reader.Int32(json, "PlayerAvatarIndex", settings.PlayerAvatarIndex);
    // The number is cast unchecked: a stored 7 stays 7, counts as portrait and is written back as
    // 7.
    settings.OrientationType = static_cast<EOrientationType>(
        reader.Int32(json, "OrientationType", static_cast<std::int32_t>(settings.OrientationType)));
    // Out-of-range volumes are not clamped: a stored 1.5 read leniently becomes the fallback 0,
    // not 1.
    settings.MusicVolume = reader.Float(json, "MusicVolume", settings.MusicVolume, 0.0f, 1.0f);
    settings.SoundFxVolume = reader.Float(json, "SoundFxVolume", settings.SoundFxVolume, 0.0f, 1.0f);
    settings.MusicOn = reader.Bool(json, "MusicOn", settings.MusicOn);
    settings.SoundFxOn = reader.Bool(json, "SoundFxOn", settings.SoundFxOn);
    settings.VibrationOn = reader.Bool(json, "VibrationOn", settings.VibrationOn);
    settings.LeftHandMode = reader.Bool(json, "LeftHandMode", settings.LeftHandMode);
    settings.FirstStart = reader.Bool(json, "FirstStart", settings.FirstStart);
    settings.StickCount = reader.Int32(json, "StickCount", settings.StickCount, 0, Utils::Count::Max);
    settings.ShuffleCount = reader.Int32(json, "ShuffleCount", settings.ShuffleCount, 0, Utils::Count::Max);
}

}  // namespace

// Members are assigned one by one, so a throw midway leaves the earlier ones already changed.
void from_json(const nlohmann::json& json, PlayerSettings& settings) { Read(json, settings, nullptr); }

void from_json(const nlohmann::json& json, PlayerSettings& settings, std::vector<std::string>& notes) {
    // Resetting first makes the fallbacks those of a new record, whatever the caller passed in.
    settings = PlayerSettings{};
    // Must sit between the reset, which sets the flag, and Read, which still takes a stored true
    // over this false.
    settings.FirstStart = false;
    Read(json, settings, &notes);
}

}  // namespace Shell
