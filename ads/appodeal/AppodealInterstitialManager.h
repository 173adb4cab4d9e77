/*
 * Declares the interstitial manager, which fills in the ad type, placement, response and Complete
 * action that the shared base leaves open.
 */
#pragma once

#include <functional>
#include <memory>

#include "ads/IInterstitialManager.h"
#include "ads/appodeal/AbstractAppodealManager.h"
#include "engine/di/Contracts.h"

namespace Ads::Appodeal {

// The network's interstitial; its Complete action runs when a shown interstitial is closed.
class AppodealInterstitialManager final : public AbstractAppodealManager, public IInterstitialManager {
public:
    using Contracts = Engine::Di::Contracts<IInterstitialManager, Engine::Rx::IDisposable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<AppodealSettings>, std::shared_ptr<IAppodealConsent>,
                                      std::shared_ptr<IAppodealNetwork>>;

    // Takes no player settings, unlike the banner manager, because the interstitial's type does
    // not depend on orientation. The class name passed on is the prefix of the base's log lines.
    AppodealInterstitialManager(std::shared_ptr<AppodealSettings> appodealSettings, std::shared_ptr<IAppodealConsent> consent,
                                std::shared_ptr<IAppodealNetwork> network)
        : AbstractAppodealManager(std::move(appodealSettings), std::move(consent), std::move(network),
                                  "AppodealInterstitialManager") {}

    void Configure() override;
    [[nodiscard]] EAdType GetAdType() const override { return EAdType::Interstitial; }
    // A new action replaces the earlier one. It is not cleared after it runs, so it runs again at
    // the next close unless it is replaced; an empty function turns it off.
    void Complete(std::function<void()> action) override { _complete = std::move(action); }
    void Dispose() override;

private:
    class Callbacks;
    // A fixed type, so the loaded test, cache and show always concern the same kind of ad.
    [[nodiscard]] int AdTypes() const override { return AppodealAdType::Interstitial; }
    [[nodiscard]] const char* Placement() const override { return "interstitial"; }
    [[nodiscard]] std::shared_ptr<IAdResponse> MakeResponse() const override;
};

}  // namespace Ads::Appodeal
