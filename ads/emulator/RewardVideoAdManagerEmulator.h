#pragma once

#include <functional>
#include <memory>

#include "ads/IRewardVideoManager.h"
#include "ads/emulator/AdManagerEmulator.h"
#include "engine/di/Contracts.h"

namespace Ads::Emulator {

// Runs its Complete action (the reward) right after reporting Complete, as the network does.
class RewardVideoAdManagerEmulator final : public AdManagerEmulator, public IRewardVideoManager {
public:
    using Contracts = Engine::Di::Contracts<IRewardVideoManager, Engine::Rx::IDisposable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<IAdEmulatorSettings>>;

    explicit RewardVideoAdManagerEmulator(std::shared_ptr<IAdEmulatorSettings> emulatorSettings)
        : AdManagerEmulator(std::move(emulatorSettings), EAdType::Video, EAdState::Complete) {}

    void Complete(std::function<void()> action) override { SetComplete(std::move(action)); }
};

}  // namespace Ads::Emulator
