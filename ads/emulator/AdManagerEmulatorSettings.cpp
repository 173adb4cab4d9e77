/*
 * Turns the emulator's JSON asset into a settings object and binds such an object in the
 * container; an unknown enumeration name or a negative delay ends Load with an exception, so no
 * half-read settings are returned.
 */
#include "ads/emulator/AdManagerEmulatorSettings.h"

#include <stdexcept>
#include <string>

#include "shell/JsonFields.h"
#include "shell/ResourceSubstitute.h"
#include "shell/data/AssetFile.h"

namespace Ads::Emulator {
namespace {

// Finds the member by comparing the text with ToString of the values from 0 up to Last, so the
// enumeration must run without gaps from 0 and Last must be its highest member; one added after it
// would be refused as unknown.
template <class E, int Last>
E EnumMember(const nlohmann::json& object, const char* key) {
    const std::string text = Shell::AssetFile::TextOf(Shell::JsonFields::Member(object, key), key);
    for (int value = 0; value <= Last; ++value) {
        if (text == ToString(static_cast<E>(value))) return static_cast<E>(value);
    }
    throw std::runtime_error(std::string("unknown ") + key + " \"" + text + "\"");
}

}  // namespace

std::shared_ptr<AdManagerEmulatorSettings> AdManagerEmulatorSettings::Load(const std::filesystem::path& assetsFolder) {
    return Shell::AssetFile::Parse(assetsFolder / FileName, [](const nlohmann::json& j) {
        auto settings = std::make_shared<AdManagerEmulatorSettings>();
        settings->adState = EnumMember<EAdState, static_cast<int>(EAdState::Expire)>(j, "adState");
        settings->adType = EnumMember<EAdType, static_cast<int>(EAdType::Video)>(j, "adType");
        settings->delayTimeS = Shell::JsonFields::FloatMember(j, "delayTimeS");
        settings->loadFailsInRow = Shell::JsonFields::Int32Member(j, "loadFailsInRow");
        settings->preloadAutomatically = Shell::JsonFields::BoolMember(j, "preloadAutomatically");
        // Negated so that NaN is refused as well: NaN >= 0 is false, while a plain delayTimeS < 0
        // would let it pass.
        if (!(settings->delayTimeS >= 0.0f)) throw std::runtime_error("delayTimeS is negative");
        return settings;
    });
}

void AdManagerEmulatorSettings::Bind(Engine::Di::DiContainer& container, std::shared_ptr<IAdEmulatorSettings> settings) {
    ContainerUtil::ResourceSubstitute::BindFromSubstitute<IAdEmulatorSettings>(container, std::move(settings)).AsSingle();
}

}  // namespace Ads::Emulator
