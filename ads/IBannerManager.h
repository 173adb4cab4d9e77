#pragma once

#include "ads/IAdBasic.h"

namespace Ads {

// The ad network's own banner: shows a loaded banner, else does nothing.
class IBannerManager : public virtual IAdBasic {};

}  // namespace Ads
