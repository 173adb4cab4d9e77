#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/IBannerWrapper.h"
#include "ads/IInterstitialWrapper.h"
#include "ads/IRewardVideoWrapper.h"
#include "engine/di/Contracts.h"
#include "engine/di/Installer.h"
#include "engine/di/Lifecycle.h"

namespace Engine::Core {
class Engine;
}

namespace Shell {

// Prepares the ad wrappers when the game scene starts and preloads a rewarded video.
class GameInitializer final : public Engine::Di::IInitializable {
public:
    using Contracts = Engine::Di::Contracts<Engine::Di::IInitializable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<Ads::IBannerWrapper>, std::shared_ptr<Ads::IRewardVideoWrapper>,
                                      std::shared_ptr<Ads::IInterstitialWrapper>>;

    GameInitializer(std::shared_ptr<Ads::IBannerWrapper> banner, std::shared_ptr<Ads::IRewardVideoWrapper> rewardVideo,
                    std::shared_ptr<Ads::IInterstitialWrapper> interstitial)
        : _banner(std::move(banner)), _rewardVideo(std::move(rewardVideo)), _interstitial(std::move(interstitial)) {}

    void Initialize() override;

private:
    std::shared_ptr<Ads::IBannerWrapper> _banner;
    std::shared_ptr<Ads::IRewardVideoWrapper> _rewardVideo;
    std::shared_ptr<Ads::IInterstitialWrapper> _interstitial;
};

// The game scene's services: the analytics sinks, the rules' spawn service, the card animations
// with their pools, the game initializer, and then the session-start events of the event logger.
class GameInstaller final : public Engine::Di::Installer {
public:
    explicit GameInstaller(Engine::Core::Engine& engine) : _engine(engine) {}

protected:
    void InstallBindings() override;

private:
    Engine::Core::Engine& _engine;
};

// The game scene's windows with their views on a canvas of their own, the views chosen by the
// orientation in the player settings (so a new orientation needs a new game scene).
class GameUiPrefabInstaller final : public Engine::Di::Installer {
public:
    explicit GameUiPrefabInstaller(Engine::Core::Engine& engine) : _engine(engine) {}

    // The window templates of the game and of the project, registered once per run.
    static void RegisterTemplates(Engine::Core::Engine& engine);

protected:
    void InstallBindings() override;

private:
    Engine::Core::Engine& _engine;
};

}  // namespace Shell
