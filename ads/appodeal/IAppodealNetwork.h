#pragma once

#include <memory>
#include <string>

namespace Ads::Appodeal {

// The network's ad-type masks.
struct AppodealAdType {
    static constexpr int Interstitial = 3;
    static constexpr int Banner = 4;
    static constexpr int BannerBottom = 8;
    static constexpr int BannerTop = 16;
    static constexpr int RewardedVideo = 128;
};

enum class AppodealLogLevel { None = 0, Debug = 1, Verbose = 2 };

// The network's callbacks per format. The network may call them on any thread.
class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;
    virtual void OnBannerLoaded(int height, bool isPrecache) = 0;
    virtual void OnBannerFailedToLoad() = 0;
    virtual void OnBannerShown() = 0;
    virtual void OnBannerClicked() = 0;
    virtual void OnBannerExpired() = 0;
};

class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;
    virtual void OnInterstitialLoaded(bool isPrecache) = 0;
    virtual void OnInterstitialFailedToLoad() = 0;
    virtual void OnInterstitialShowFailed() = 0;
    virtual void OnInterstitialShown() = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnInterstitialClicked() = 0;
    virtual void OnInterstitialExpired() = 0;
};

class IRewardedVideoAdListener {
public:
    virtual ~IRewardedVideoAdListener() = default;
    virtual void OnRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void OnRewardedVideoFailedToLoad() = 0;
    virtual void OnRewardedVideoShowFailed() = 0;
    virtual void OnRewardedVideoShown() = 0;
    virtual void OnRewardedVideoFinished(double amount, const std::string& name) = 0;
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    virtual void OnRewardedVideoExpired() = 0;
    virtual void OnRewardedVideoClicked() = 0;
};

// The calls the game makes of the ad network's SDK, which has no build for this platform: a
// platform build supplies the implementation, tests a recording fake. Called on the main thread.
class IAppodealNetwork {
public:
    virtual ~IAppodealNetwork() = default;
    virtual void SetTesting(bool testing) = 0;
    virtual void SetLogLevel(AppodealLogLevel level) = 0;
    virtual void DisableLocationPermissionCheck() = 0;
    virtual void DisableWriteExternalStoragePermissionCheck() = 0;
    virtual void SetSmartBanners(bool enabled) = 0;
    virtual void SetTabletBanners(bool enabled) = 0;
    virtual void Initialize(const std::string& appKey, int adTypes, bool hasConsent) = 0;
    virtual void SetExtraData(const std::string& key, const std::string& value) = 0;
    virtual void SetBannerCallbacks(std::shared_ptr<IBannerAdListener> listener) = 0;
    virtual void SetInterstitialCallbacks(std::shared_ptr<IInterstitialAdListener> listener) = 0;
    virtual void SetRewardedVideoCallbacks(std::shared_ptr<IRewardedVideoAdListener> listener) = 0;
    virtual void Cache(int adTypes) = 0;
    [[nodiscard]] virtual bool IsLoaded(int adTypes) = 0;
    virtual void Show(int adTypes, const std::string& placement) = 0;
    virtual void Hide(int adTypes) = 0;
    virtual void Destroy(int adTypes) = 0;
};

// The attribution service's id, handed to the network as extra data.
class IAttributionIdSource {
public:
    virtual ~IAttributionIdSource() = default;
    [[nodiscard]] virtual std::string GetAppsFlyerId() = 0;
};

}  // namespace Ads::Appodeal
