/*
 * Offers the shared emulator as a banner manager: the base does the loading and showing, and the
 * constructor fixes the kind to Banner with no Complete action.
 */
#pragma once

#include <memory>

#include "ads/IBannerManager.h"
#include "ads/emulator/AdManagerEmulator.h"
#include "engine/di/Contracts.h"

namespace Ads::Emulator {

class BannerAdManagerEmulator final : public AdManagerEmulator, public IBannerManager {
public:
    using Contracts = Engine::Di::Contracts<IBannerManager, Engine::Rx::IDisposable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<IAdEmulatorSettings>>;

    explicit BannerAdManagerEmulator(std::shared_ptr<IAdEmulatorSettings> emulatorSettings)
        : AdManagerEmulator(std::move(emulatorSettings), EAdType::Banner, std::nullopt) {}

    // Qualified, because a plain Hide() would call this override again without end.
    void Hide() override { AdManagerEmulator::Hide(); }
};

}  // namespace Ads::Emulator
