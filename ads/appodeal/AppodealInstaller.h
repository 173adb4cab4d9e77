#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ads/appodeal/IAppodealNetwork.h"
#include "engine/di/Installer.h"

namespace Ads::Appodeal {

// Binds the network-side ad managers. Where the platform has the ad network, it sets the
// network's options, binds the settings record, the initializer and the interstitial, rewarded
// video and banner managers over it, each single and made at once. Where it has none (the desktop
// build) it binds the emulator's three managers instead, over the IAdEmulatorSettings the project
// binds. Needs the consent record and, for the banner, the player settings.
class AppodealInstaller : public Engine::Di::Installer {
public:
    // The network's settings, kept in the data asset "AdNetwork.json":
    // {"appKey": text, "productionMode": bool, "logLevel": "None" | "Debug" | "Verbose"}.
    struct Options {
        static constexpr const char* FileName = "AdNetwork.json";
        std::string appKey;
        bool productionMode = true;
        AppodealLogLevel logLevel = AppodealLogLevel::None;

        // Throws std::runtime_error naming the file when it is missing or damaged.
        [[nodiscard]] static Options Load(const std::filesystem::path& assetsFolder);
    };

    // network null: the platform has no ad network.
    AppodealInstaller(Options options, std::shared_ptr<IAppodealNetwork> network)
        : _options(std::move(options)), _network(std::move(network)) {}

protected:
    void InstallBindings() override;

private:
    Options _options;
    std::shared_ptr<IAppodealNetwork> _network;
};

}  // namespace Ads::Appodeal
