#pragma once

#include "ads/IAdWrapper.h"

namespace Ads {

// The network-neutral banner: keeps the request and shows a banner when one is loaded.
class IBannerWrapper : public virtual IAdWrapper {
public:
    virtual void Hide() = 0;
};

}  // namespace Ads
