/*
 * Adds hiding to the shared wrapper; loading, showing and state handling come from the base class.
 */
#pragma once

#include <memory>

#include "ads/AbstractAdWrapper.h"
#include "ads/IBannerManager.h"
#include "ads/IBannerWrapper.h"
#include "engine/di/Contracts.h"
#include "utils/IDateTimeService.h"
#include "utils/NetworkConnectionChecker.h"

namespace Ads {

class BannerWrapper final : public AbstractAdWrapper, public IBannerWrapper {
public:
    using Contracts = Engine::Di::Contracts<IBannerWrapper, Engine::Rx::IDisposable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<IBannerManager>, std::shared_ptr<Engine::Di::SignalBus>,
                                      std::shared_ptr<Utils::NetworkConnectionChecker>, std::shared_ptr<Utils::IDateTimeService>>;

    // The manager is copied into the base and moved only into the member: bases are initialised
    // first, so moving it there would leave _adManager null.
    BannerWrapper(std::shared_ptr<IBannerManager> adManager, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                  std::shared_ptr<Utils::NetworkConnectionChecker> connectionChecker,
                  std::shared_ptr<Utils::IDateTimeService> dateTimeService)
        : AbstractAdWrapper(adManager, std::move(signalBus), std::move(connectionChecker), std::move(dateTimeService)),
          _adManager(std::move(adManager)) {}

    // Leaves the base's flags alone; they change when the manager reports a state.
    void Hide() override { _adManager->Hide(); }

private:
    // The same manager as in the base, kept under its banner type because IAdManager has no Hide.
    std::shared_ptr<IBannerManager> _adManager;
};

}  // namespace Ads
