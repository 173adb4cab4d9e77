#pragma once

#include <functional>
#include <memory>

#include "ads/IInterstitialManager.h"
#include "ads/emulator/AdManagerEmulator.h"
#include "engine/di/Contracts.h"

namespace Ads::Emulator {

// Runs its Complete action after reporting Close, as the network does for a closed interstitial.
class InterstitialAdManagerEmulator final : public AdManagerEmulator, public IInterstitialManager {
public:
    using Contracts = Engine::Di::Contracts<IInterstitialManager, Engine::Rx::IDisposable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<IAdEmulatorSettings>>;

    explicit InterstitialAdManagerEmulator(std::shared_ptr<IAdEmulatorSettings> emulatorSettings)
        : AdManagerEmulator(std::move(emulatorSettings), EAdType::Interstitial, EAdState::Close) {}

    void Complete(std::function<void()> action) override { SetComplete(std::move(action)); }
};

}  // namespace Ads::Emulator
