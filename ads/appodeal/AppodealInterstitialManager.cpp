/*
 * Turns the network's interstitial callbacks into ad states. Configure registers the listener
 * before the base initialises the network; each callback then posts a step with its log line,
 * state and error text for the main thread. Close is the one step that also asks for the Complete
 * action.
 */
#include "ads/appodeal/AppodealInterstitialManager.h"

#include "ads/appodeal/AppodealResponse.h"
#include "engine/core/Log.h"

namespace Ads::Appodeal {

class AppodealInterstitialManager::Callbacks final : public IInterstitialAdListener {
public:
    explicit Callbacks(MainThreadHop hop) : _hop(std::move(hop)) {}
    void OnInterstitialLoaded(bool) override {
        _hop.Post({"[AppodealInterstitialManager] onInterstitialLoaded", EAdState::Loaded, "", false});
    }
    void OnInterstitialFailedToLoad() override {
        _hop.Post({"[AppodealInterstitialManager] onInterstitialFailedToLoad", EAdState::Fail, "Fail to load", false});
    }
    // A failed show reports FailToPlay and leaves the Complete action alone, so a caller waiting
    // to continue must also listen for this state.
    void OnInterstitialShowFailed() override {
        _hop.Post({"[AppodealInterstitialManager] onInterstitialShowFailed", EAdState::FailToPlay, "Fail to play", false});
    }
    void OnInterstitialShown() override { _hop.Post({"[AppodealInterstitialManager] onInterstitialShown", EAdState::Open, "", false}); }
    void OnInterstitialClosed() override {
        // The true flag makes Run call the Complete action after it has reported Close. An
        // interstitial has no separate finished callback, so closing counts as completion.
        _hop.Post({"[AppodealInterstitialManager] onInterstitialClosed", EAdState::Close, "", true});
    }
    void OnInterstitialClicked() override {
        _hop.Post({"[AppodealInterstitialManager] onInterstitialClicked", EAdState::Clicked, "", false});
    }
    void OnInterstitialExpired() override {
        _hop.Post({"[AppodealInterstitialManager] onInterstitialExpired", EAdState::Expire, "", false});
    }

private:
    MainThreadHop _hop;
};

void AppodealInterstitialManager::Configure() {
    // Must run on a manager already owned by a shared_ptr; otherwise the hop's weak pointer is
    // empty and every step is dropped.
    Network().SetInterstitialCallbacks(std::make_shared<Callbacks>(Hop()));
    AbstractAppodealManager::Configure();
}

// Nothing is asked of the network here, unlike the banner, which is destroyed on disposal.
void AppodealInterstitialManager::Dispose() { Engine::Core::Log::Message("[AppodealInterstitialManager] Dispose"); }

std::shared_ptr<IAdResponse> AppodealInterstitialManager::MakeResponse() const {
    return std::make_shared<InterstitialVideoAppodealResponse>();
}

}  // namespace Ads::Appodeal
