#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/EAdState.h"
#include "ads/EAdType.h"
#include "ads/ESdkType.h"
#include "ads/IAdBasic.h"
#include "ads/IAdResponse.h"

namespace Ads {

// Called by a manager with each state of its ad, the error text (empty unless the network gave
// one) and the network's response. Always on the main thread.
using AdStateCallback = std::function<void(EAdState state, const std::string& error, std::shared_ptr<IAdResponse> response)>;

// The network side of one kind of ad: an ad network's adapter or the emulator.
class IAdManager : public virtual IAdBasic {
public:
    virtual void Configure() = 0;
    // True when the wrapper should load the next ad by itself after a failure, a close or an expiry.
    [[nodiscard]] virtual bool PreloadAutomatically() const = 0;
    virtual void ListenState(AdStateCallback action) = 0;
    [[nodiscard]] virtual ESdkType GetSdkType() const = 0;
    [[nodiscard]] virtual EAdType GetAdType() const = 0;
    virtual void RequestAllow(std::shared_ptr<IAdRequest> adRequest, std::function<void()> success) = 0;
    [[nodiscard]] virtual bool IsAdsForbidden() const = 0;
};

}  // namespace Ads
