/*
 * Ties the shared wrapper to an interstitial manager and adds no behaviour of its own.
 */
#pragma once

#include <memory>

#include "ads/AbstractAdWrapper.h"
#include "ads/IInterstitialManager.h"
#include "ads/IInterstitialWrapper.h"
#include "engine/di/Contracts.h"
#include "utils/IDateTimeService.h"
#include "utils/NetworkConnectionChecker.h"

namespace Ads {

// IAdWrapper is a virtual base on both sides, so the overrides in AbstractAdWrapper also serve
// calls made through IInterstitialWrapper. The types in Inject repeat the constructor's parameters
// in order; change both together.
class InterstitialWrapper final : public AbstractAdWrapper, public IInterstitialWrapper {
public:
    using Contracts = Engine::Di::Contracts<IInterstitialWrapper, Engine::Rx::IDisposable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<IInterstitialManager>, std::shared_ptr<Engine::Di::SignalBus>,
                                      std::shared_ptr<Utils::NetworkConnectionChecker>, std::shared_ptr<Utils::IDateTimeService>>;

    // The manager can be moved straight into the base, since no member here needs it afterwards.
    InterstitialWrapper(std::shared_ptr<IInterstitialManager> adManager, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                       std::shared_ptr<Utils::NetworkConnectionChecker> connectionChecker,
                  std::shared_ptr<Utils::IDateTimeService> dateTimeService)
        : AbstractAdWrapper(std::move(adManager), std::move(signalBus), std::move(connectionChecker),
                            std::move(dateTimeService)) {}
};

}  // namespace Ads
