/*
 * Gives rewarded videos a type of their own for binding and injection.
 */
#pragma once

#include "ads/IAdWrapper.h"

namespace Ads {

class IRewardVideoWrapper : public virtual IAdWrapper {};

}  // namespace Ads
