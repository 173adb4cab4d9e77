/*
 * Stands in for the ad network in tests: each call that sets up, caches, asks for, shows or
 * removes ads becomes one line of text, in call order, so that a test can compare whole strings.
 * Registering a listener leaves no line; the listener is kept in a public member, where the test
 * picks it up and raises ad events by hand. Nothing happens by itself: an ad is loaded when the
 * test says so.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/appodeal/IAppodealNetwork.h"

namespace AdsTest {

// Writes every call of the game into `calls`; `loaded` answers the loaded test per mask. The test
// makes the network call back through OnOtherThread, which runs the callback on a thread of its own
// and waits for it, as the network's own threads do.
class RecordingAppodealNetwork final : public Ads::Appodeal::IAppodealNetwork {
public:
    std::vector<std::string> calls;
    // Keyed by the exact number passed to IsLoaded, so an entry for 3 doesn't answer a question
    // about 1 or 2.
    std::map<int, bool> loaded;
    std::shared_ptr<Ads::Appodeal::IBannerAdListener> banner;
    std::shared_ptr<Ads::Appodeal::IInterstitialAdListener> interstitial;
    std::shared_ptr<Ads::Appodeal::IRewardedVideoAdListener> video;

    // Joining before the return makes what the callback wrote visible to the test at once, so
    // `calls` needs no lock here. An exception that leaves the callback ends the process.
    static void OnOtherThread(const std::function<void()>& callback) {
        std::thread thread(callback);
        thread.join();
    }

    void SetTesting(bool testing) override { calls.push_back(std::string("SetTesting ") + Text(testing)); }
    void SetLogLevel(Ads::Appodeal::AppodealLogLevel level) override {
        calls.push_back("SetLogLevel " + std::to_string(static_cast<int>(level)));
    }
    void DisableLocationPermissionCheck() override { calls.push_back("DisableLocationPermissionCheck"); }
    void DisableWriteExternalStoragePermissionCheck() override { calls.push_back("DisableWriteExternalStoragePermissionCheck"); }
    void SetSmartBanners(bool enabled) override { calls.push_back(std::string("SetSmartBanners ") + Text(enabled)); }
    void SetTabletBanners(bool enabled) override { calls.push_back(std::string("SetTabletBanners ") + Text(enabled)); }
    // With key "k", types 3 and consent given, the entry reads "Initialize k 3 True".
    void Initialize(const std::string& appKey, int adTypes, bool hasConsent) override {
        calls.push_back("Initialize " + appKey + " " + std::to_string(adTypes) + " " + Text(hasConsent));
    }
    void SetExtraData(const std::string& key, const std::string& value) override {
        calls.push_back("SetExtraData " + key + " " + value);
    }
    // A second registration replaces the first, and a null listener clears the member.
    void SetBannerCallbacks(std::shared_ptr<Ads::Appodeal::IBannerAdListener> listener) override { banner = std::move(listener); }
    void SetInterstitialCallbacks(std::shared_ptr<Ads::Appodeal::IInterstitialAdListener> listener) override {
        interstitial = std::move(listener);
    }
    void SetRewardedVideoCallbacks(std::shared_ptr<Ads::Appodeal::IRewardedVideoAdListener> listener) override {
        video = std::move(listener);
    }
    void Cache(int adTypes) override { calls.push_back("Cache " + std::to_string(adTypes)); }
    bool IsLoaded(int adTypes) override {
        calls.push_back("IsLoaded " + std::to_string(adTypes));
        // operator[] adds a false entry for a mask the test never set, so such a mask answers "not
        // loaded".
        return loaded[adTypes];
    }
    void Show(int adTypes, const std::string& placement) override {
        calls.push_back("Show " + std::to_string(adTypes) + " " + placement);
    }
    void Hide(int adTypes) override { calls.push_back("Hide " + std::to_string(adTypes)); }
    void Destroy(int adTypes) override { calls.push_back("Destroy " + std::to_string(adTypes)); }

private:
    static const char* Text(bool value) { return value ? "True" : "False"; }
};

}  // namespace AdsTest
