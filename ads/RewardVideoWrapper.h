/*
 * Gives rewarded video its own wrapper type while leaving all behaviour to AbstractAdWrapper, to
 * which the constructor forwards its four dependencies.
 */
#pragma once

#include <memory>

#include "ads/AbstractAdWrapper.h"
#include "ads/IRewardVideoManager.h"
#include "ads/IRewardVideoWrapper.h"
#include "engine/di/Contracts.h"
#include "utils/IDateTimeService.h"
#include "utils/NetworkConnectionChecker.h"

namespace Ads {

// Bound under its own interface and IDisposable, so code that resolves IRewardVideoWrapper never
// names the shared base.
class RewardVideoWrapper final : public AbstractAdWrapper, public IRewardVideoWrapper {
public:
    using Contracts = Engine::Di::Contracts<IRewardVideoWrapper, Engine::Rx::IDisposable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<IRewardVideoManager>, std::shared_ptr<Engine::Di::SignalBus>,
                                      std::shared_ptr<Utils::NetworkConnectionChecker>, std::shared_ptr<Utils::IDateTimeService>>;

    // The parameter order must match the Inject list above. Asking for IRewardVideoManager keeps a
    // banner or interstitial manager from being passed by mistake.
    RewardVideoWrapper(std::shared_ptr<IRewardVideoManager> adManager, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                  std::shared_ptr<Utils::NetworkConnectionChecker> connectionChecker,
                  std::shared_ptr<Utils::IDateTimeService> dateTimeService)
        : AbstractAdWrapper(std::move(adManager), std::move(signalBus), std::move(connectionChecker),
                            std::move(dateTimeService)) {}
};

}  // namespace Ads
