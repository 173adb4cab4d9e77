#pragma once

#include <functional>

#include "ads/IAdManager.h"

namespace Ads {

class IInterstitialManager : public virtual IAdManager {
public:
    // Run by the manager when a shown interstitial was closed; replaces the previous action.
    virtual void Complete(std::function<void()> action) = 0;
};

}  // namespace Ads
