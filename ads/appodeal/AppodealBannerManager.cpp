/*
 * Runs the network's banner and turns its callbacks into ad states. Configure registers a listener
 * and then lets the base initialise the network; from then on each callback becomes a step that
 * the base carries out on the main thread. AdTypes picks the top or bottom banner from the
 * player's orientation setting, and the base's load, cache and show calls as well as Hide go
 * through it.
 */
#include "ads/appodeal/AppodealBannerManager.h"

#include "ads/appodeal/AppodealResponse.h"
#include "engine/core/Log.h"
#include "shell/settings/EOrientationType.h"

namespace Ads::Appodeal {

// The network holds this listener while the listener holds the manager weakly through the hop, so
// registering it does not keep the manager alive.
class AppodealBannerManager::Callbacks final : public IBannerAdListener {
public:
    explicit Callbacks(MainThreadHop hop) : _hop(std::move(hop)) {}
    // The two arguments of the network's callback are not used. Every step here ends in false,
    // since a banner has no Complete action to run.
    void OnBannerLoaded(int, bool) override { _hop.Post({"[AppodealBannerManager] onBannerLoaded", EAdState::Loaded, "", false}); }
    void OnBannerFailedToLoad() override {
        _hop.Post({"[AppodealBannerManager] onBannerFailedToLoad", EAdState::Fail, "Fail to load", false});
    }
    void OnBannerShown() override { _hop.Post({"[AppodealBannerManager] onBannerShown", EAdState::Open, "", false}); }
    void OnBannerClicked() override { _hop.Post({"[AppodealBannerManager] onBannerClicked", EAdState::Clicked, "", false}); }
    void OnBannerExpired() override { _hop.Post({"[AppodealBannerManager] onBannerExpired", EAdState::Expire, "", false}); }

private:
    MainThreadHop _hop;
};

AppodealBannerManager::AppodealBannerManager(std::shared_ptr<AppodealSettings> appodealSettings,
                                             std::shared_ptr<IAppodealConsent> consent, std::shared_ptr<IAppodealNetwork> network,
                                             std::shared_ptr<Shell::IPlayerSettingsService> playerSettingsService)
    : AbstractAppodealManager(std::move(appodealSettings), std::move(consent), std::move(network), "AppodealBannerManager"),
      _playerSettingsService(std::move(playerSettingsService)) {}

void AppodealBannerManager::Configure() {
    // Registered before the base initialises the network, so that a load reported early already
    // has a listener. Hop() needs weak_from_this, which is still empty in the constructor, so this
    // cannot move there.
    Network().SetBannerCallbacks(std::make_shared<Callbacks>(Hop()));
    AbstractAppodealManager::Configure();
}

int AppodealBannerManager::AdTypes() const {
    return Shell::IsLandscape(_playerSettingsService->Settings()->OrientationType) ? AppodealAdType::BannerTop
                                                                                   : AppodealAdType::BannerBottom;
}

void AppodealBannerManager::Hide() {
    Engine::Core::Log::Message("[AppodealBannerManager] Hide Banner");
    Network().Hide(AdTypes());
}

void AppodealBannerManager::Dispose() {
    // Names the general banner type instead of AdTypes(), so the call does not depend on the
    // orientation at the time of disposal.
    Network().Destroy(AppodealAdType::Banner);
    Engine::Core::Log::Message("[AppodealBannerManager] Dispose");
}

std::shared_ptr<IAdResponse> AppodealBannerManager::MakeResponse() const { return std::make_shared<BannerAppodealResponse>(); }

}  // namespace Ads::Appodeal
