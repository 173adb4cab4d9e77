#pragma once

#include "ads/IAdBasic.h"

namespace Ads {

// The network-neutral banner: keeps the request and shows a banner as soon as one is loaded.
class IBannerWrapper : public virtual IAdBasic {};

}  // namespace Ads
