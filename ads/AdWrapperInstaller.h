#pragma once

#include "engine/di/Installer.h"

namespace Ads {

// Declares SignalAd and binds the interstitial, rewarded-video and banner wrappers, each single,
// in that order. Their managers come from the ad-network installer; the wrappers also need the
// connection checker and the clock from the project.
class AdWrapperInstaller : public Engine::Di::Installer {
protected:
    void InstallBindings() override;
};

}  // namespace Ads
