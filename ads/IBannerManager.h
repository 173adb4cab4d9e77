#pragma once

#include "ads/IAdManager.h"

namespace Ads {

// The network's banner: shows a loaded banner, else does nothing; and hides it.
class IBannerManager : public virtual IAdManager {
public:
    virtual void Hide() = 0;
};

}  // namespace Ads
