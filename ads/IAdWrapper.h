#pragma once

#include <functional>
#include <memory>

#include "ads/EAdState.h"
#include "ads/IAdBasic.h"

namespace Ads {

using AdChangeStateAction = std::function<void(EAdState state, std::shared_ptr<IAdRequest> adRequest)>;

// The game side of one kind of ad, independent of the network.
class IAdWrapper : public virtual IAdBasic {
public:
    virtual void Configure() = 0;
    virtual void SetChangeStateAction(AdChangeStateAction action) = 0;
    [[nodiscard]] virtual bool IsAdsForbidden() const = 0;
    virtual void RequestAllowAds(std::shared_ptr<IAdRequest> adRequest, std::function<void()> success) = 0;
    // Loads an ad quietly when the manager loads by itself: no listener, no signal.
    virtual void PreloadOnly() = 0;
};

}  // namespace Ads
