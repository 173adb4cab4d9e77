#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "ads/emulator/IAdEmulatorSettings.h"

namespace Engine::Di {
class DiContainer;
}

namespace Ads::Emulator {

// The emulator's settings asset, "AdManagerEmulatorSettings.json" in the game's data folder:
// {"adState": "Loaded", "adType": "Banner", "delayTimeS": 2.0, "loadFailsInRow": 0,
//  "preloadAutomatically": true}, the two enumerations by member name.
class AdManagerEmulatorSettings final : public IAdEmulatorSettings {
public:
    static constexpr const char* FileName = "AdManagerEmulatorSettings.json";

    EAdState adState = EAdState::Loaded;
    EAdType adType = EAdType::Banner;
    float delayTimeS = 2.0f;
    std::int32_t loadFailsInRow = 0;
    bool preloadAutomatically = true;

    // Throws std::runtime_error naming the file when it is missing or damaged.
    [[nodiscard]] static std::shared_ptr<AdManagerEmulatorSettings> Load(const std::filesystem::path& assetsFolder);

    // Binds IAdEmulatorSettings, single, to the substitute registered for it when there is one,
    // else to settings, as the project binds its other data assets.
    static void Bind(Engine::Di::DiContainer& container, std::shared_ptr<IAdEmulatorSettings> settings);

    [[nodiscard]] EAdState AdState() const override { return adState; }
    [[nodiscard]] EAdType AdType() const override { return adType; }
    [[nodiscard]] float DelayTimeS() const override { return delayTimeS; }
    [[nodiscard]] std::int32_t LoadFailsInRow() const override { return loadFailsInRow; }
    [[nodiscard]] bool PreloadAutomatically() const override { return preloadAutomatically; }
};

}  // namespace Ads::Emulator
