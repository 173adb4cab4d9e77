#pragma once

#include <memory>

#include "ads/IBannerManager.h"
#include "ads/appodeal/AbstractAppodealManager.h"
#include "engine/di/Contracts.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Ads::Appodeal {

// The network's banner: at the top of the screen in landscape, at the bottom in portrait, the
// orientation read at every call so that a call after an orientation change uses the new place.
class AppodealBannerManager final : public AbstractAppodealManager, public IBannerManager {
public:
    using Contracts = Engine::Di::Contracts<IBannerManager, Engine::Rx::IDisposable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<AppodealSettings>, std::shared_ptr<IAppodealConsent>,
                                      std::shared_ptr<IAppodealNetwork>, std::shared_ptr<Shell::IPlayerSettingsService>>;

    AppodealBannerManager(std::shared_ptr<AppodealSettings> appodealSettings, std::shared_ptr<IAppodealConsent> consent,
                          std::shared_ptr<IAppodealNetwork> network,
                          std::shared_ptr<Shell::IPlayerSettingsService> playerSettingsService);

    void Configure() override;
    [[nodiscard]] EAdType GetAdType() const override { return EAdType::Banner; }
    void Hide() override;
    // Destroys the network's banner.
    void Dispose() override;

private:
    class Callbacks;
    // The top banner in landscape, the bottom one in portrait.
    [[nodiscard]] int AdTypes() const override;
    [[nodiscard]] const char* Placement() const override { return "banner"; }
    [[nodiscard]] std::shared_ptr<IAdResponse> MakeResponse() const override;

    std::shared_ptr<Shell::IPlayerSettingsService> _playerSettingsService;
};

}  // namespace Ads::Appodeal
