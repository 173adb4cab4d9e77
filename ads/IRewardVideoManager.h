#pragma once

#include <functional>

#include "ads/IAdManager.h"

namespace Ads {

class IRewardVideoManager : public virtual IAdManager {
public:
    // Run by the manager when a shown video was watched to the end (the reward); replaces the
    // previous action.
    virtual void Complete(std::function<void()> action) = 0;
};

}  // namespace Ads
