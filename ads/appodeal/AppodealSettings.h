#pragma once

#include <functional>
#include <string>

#include "ads/appodeal/IAppodealNetwork.h"

namespace Ads::Appodeal {

// What every manager initialises the network with. The app key comes from the game's settings and
// is never written to the log.
struct AppodealSettings {
    static constexpr int AllAdTypes = AppodealAdType::Interstitial | AppodealAdType::Banner | AppodealAdType::RewardedVideo;

    std::string AppKey;
    int AdTypes = AllAdTypes;
    // Set by the initializer before the first manager is configured; empty until then.
    std::function<std::string()> AppsFlyerIdFunc;
};

}  // namespace Ads::Appodeal
