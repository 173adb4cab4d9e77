/*
 * Turns the network's rewarded video callbacks into ad states and decides when the reward is
 * given. Configure registers the listener and then lets the base initialise the network; each
 * callback posts a step that the base carries out on the main thread. The Complete action hangs on
 * the finished callback and not on the close, so leaving a video early earns nothing.
 */
#include "ads/appodeal/AppodealRewardVideoManager.h"

#include "ads/appodeal/AppodealResponse.h"
#include "engine/core/Log.h"

namespace Ads::Appodeal {

class AppodealRewardVideoManager::Callbacks final : public IRewardedVideoAdListener {
public:
    explicit Callbacks(MainThreadHop hop) : _hop(std::move(hop)) {}
    void OnRewardedVideoLoaded(bool) override {
        _hop.Post({"[AppodealRewardVideoManager] onRewardedVideoLoaded", EAdState::Loaded, "", false});
    }
    void OnRewardedVideoFailedToLoad() override {
        _hop.Post({"[AppodealRewardVideoManager] onRewardedVideoFailedToLoad", EAdState::Fail, "Fail to load", false});
    }
    void OnRewardedVideoShowFailed() override {
        _hop.Post({"[AppodealRewardVideoManager] onRewardedVideoShowFailed", EAdState::FailToPlay, "Fail to play", false});
    }
    void OnRewardedVideoShown() override { _hop.Post({"[AppodealRewardVideoManager] onRewardedVideoShown", EAdState::Open, "", false}); }
    // The two values the network passes are ignored; what the player gets is up to the Complete
    // action. For a finished video Run reports Complete first and then calls the action.
    void OnRewardedVideoFinished(double, const std::string&) override {
        _hop.Post({"[AppodealRewardVideoManager] onRewardedVideoFinished", EAdState::Complete, "", true});
    }
    // The flag stays false so that a finish followed by a close rewards once: Complete with the
    // action, then Close alone. The callback's own argument is not used.
    void OnRewardedVideoClosed(bool) override {
        _hop.Post({"[AppodealRewardVideoManager] onRewardedVideoClosed", EAdState::Close, "", false});
    }
    void OnRewardedVideoExpired() override {
        _hop.Post({"[AppodealRewardVideoManager] onRewardedVideoExpired", EAdState::Expire, "", false});
    }
    void OnRewardedVideoClicked() override {
        _hop.Post({"[AppodealRewardVideoManager] onRewardedVideoClicked", EAdState::Clicked, "", false});
    }

private:
    MainThreadHop _hop;
};

void AppodealRewardVideoManager::Configure() {
    // Comes before the base call so that reports made during or just after initialising reach the
    // listener.
    Network().SetRewardedVideoCallbacks(std::make_shared<Callbacks>(Hop()));
    AbstractAppodealManager::Configure();
}

void AppodealRewardVideoManager::Dispose() { Engine::Core::Log::Message("[AppodealRewardVideoManager] Dispose"); }

std::shared_ptr<IAdResponse> AppodealRewardVideoManager::MakeResponse() const {
    return std::make_shared<RewardVideoAppodealResponse>();
}

}  // namespace Ads::Appodeal
