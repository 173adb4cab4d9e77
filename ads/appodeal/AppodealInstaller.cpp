/*
 * Reads the network's options from a data asset and binds one of two sets of ad managers. Without
 * a network the emulator's managers are bound and the options go unused. With one, the options are
 * applied to the network first, then the settings, initializer, network and managers are bound, so
 * that whatever the managers need is in the container before them.
 */
#include "ads/appodeal/AppodealInstaller.h"

#include <stdexcept>

#include "ads/appodeal/AppodealBannerManager.h"
#include "ads/appodeal/AppodealInitializer.h"
#include "ads/appodeal/AppodealInterstitialManager.h"
#include "ads/appodeal/AppodealRewardVideoManager.h"
#include "ads/appodeal/AppodealSettings.h"
#include "ads/emulator/BannerAdManagerEmulator.h"
#include "ads/emulator/InterstitialAdManagerEmulator.h"
#include "ads/emulator/RewardVideoAdManagerEmulator.h"
#include "shell/JsonFields.h"
#include "shell/data/AssetFile.h"

namespace Ads::Appodeal {

AppodealInstaller::Options AppodealInstaller::Options::Load(const std::filesystem::path& assetsFolder) {
    // An exception thrown inside the lambda passes through Parse, which knows which file is being
    // read.
    return Shell::AssetFile::Parse(assetsFolder / FileName, [](const nlohmann::json& j) {
        Options options;
        options.appKey = Shell::AssetFile::TextOf(Shell::JsonFields::Member(j, "appKey"), "appKey");
        options.productionMode = Shell::JsonFields::BoolMember(j, "productionMode");
        const std::string level = Shell::AssetFile::TextOf(Shell::JsonFields::Member(j, "logLevel"), "logLevel");
        // The match is exact and case-sensitive: "Debug" is accepted, while "debug" falls through
        // to the throw.
        if (level == "None") options.logLevel = AppodealLogLevel::None;
        else if (level == "Debug") options.logLevel = AppodealLogLevel::Debug;
        else if (level == "Verbose") options.logLevel = AppodealLogLevel::Verbose;
        else throw std::runtime_error("unknown logLevel \"" + level + "\"");
        return options;
    });
}

void AppodealInstaller::InstallBindings() {
    auto& container = Container();
    // The early return leaves AppodealSettings and IAppodealNetwork unbound, so code shared by
    // both cases must not require them.
    if (!_network) {
        container.BindInterfacesAndSelfTo<Emulator::InterstitialAdManagerEmulator>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<Emulator::RewardVideoAdManagerEmulator>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<Emulator::BannerAdManagerEmulator>().AsSingle().NonLazy();
        return;
    }

    // Testing is the inverse of production: productionMode true gives SetTesting(false). These
    // options are set before the managers are made, because a manager's Configure initialises the
    // network.
    _network->SetTesting(!_options.productionMode);
    _network->SetLogLevel(_options.logLevel);
    _network->DisableLocationPermissionCheck();
    _network->DisableWriteExternalStoragePermissionCheck();
    _network->SetSmartBanners(false);
    _network->SetTabletBanners(false);

    // AppsFlyerIdFunc is left unset here; AppodealInitializer fills it in later on this same
    // instance, which the managers also receive.
    auto settings = std::make_shared<AppodealSettings>();
    settings->AppKey = _options.appKey;
    settings->AdTypes = AppodealSettings::AllAdTypes;
    container.Bind<AppodealSettings>().FromInstance(settings).AsSingle();
    container.BindInterfacesAndSelfTo<AppodealInitializer>().AsSingle().NonLazy();

    // The three managers share this one network object, and each registers its own kind of
    // listener on it.
    container.Bind<IAppodealNetwork>().FromInstance(_network).AsSingle();
    container.BindInterfacesAndSelfTo<AppodealInterstitialManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AppodealRewardVideoManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AppodealBannerManager>().AsSingle().NonLazy();
}

}  // namespace Ads::Appodeal
