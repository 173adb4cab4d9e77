/*
 * Adapts the shared Appodeal manager to rewarded videos: the constructor hands the settings,
 * consent and network to the base, and the overrides name the ad mask, the placement and the
 * response for this format.
 */
#pragma once

#include <functional>
#include <memory>

#include "ads/IRewardVideoManager.h"
#include "ads/appodeal/AbstractAppodealManager.h"
#include "engine/di/Contracts.h"

namespace Ads::Appodeal {

// The network's rewarded video; its Complete action (the reward) runs when a video was watched
// to the end.
class AppodealRewardVideoManager final : public AbstractAppodealManager, public IRewardVideoManager {
public:
    using Contracts = Engine::Di::Contracts<IRewardVideoManager, Engine::Rx::IDisposable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<AppodealSettings>, std::shared_ptr<IAppodealConsent>,
                                      std::shared_ptr<IAppodealNetwork>>;

    AppodealRewardVideoManager(std::shared_ptr<AppodealSettings> appodealSettings, std::shared_ptr<IAppodealConsent> consent,
                               std::shared_ptr<IAppodealNetwork> network)
        : AbstractAppodealManager(std::move(appodealSettings), std::move(consent), std::move(network),
                                  "AppodealRewardVideoManager") {}

    void Configure() override;
    [[nodiscard]] EAdType GetAdType() const override { return EAdType::Video; }
    // Keeps a single action: a later call replaces the earlier one, and an empty function clears
    // it.
    void Complete(std::function<void()> action) override { _complete = std::move(action); }
    void Dispose() override;

private:
    class Callbacks;
    // The mask is 128, a bit of its own, so combining it with Interstitial (3) and Banner (4)
    // gives 135 with nothing lost.
    [[nodiscard]] int AdTypes() const override { return AppodealAdType::RewardedVideo; }
    [[nodiscard]] const char* Placement() const override { return "rewarded_video"; }
    [[nodiscard]] std::shared_ptr<IAdResponse> MakeResponse() const override;
};

}  // namespace Ads::Appodeal
