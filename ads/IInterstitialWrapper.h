/*
 * Gives interstitials a type of their own for binding and injection.
 */
#pragma once

#include "ads/IAdWrapper.h"

namespace Ads {

class IInterstitialWrapper : public virtual IAdWrapper {};

}  // namespace Ads
