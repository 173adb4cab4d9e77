#pragma once

#include <optional>

#include "engine/rx/ReactiveCommand.h"

namespace Ads::Appodeal {

// The player's answer to the ad-consent question.
class IAppodealConsent {
public:
    virtual ~IAppodealConsent() = default;
    // None until the player has answered.
    [[nodiscard]] virtual std::optional<bool> Accepted() = 0;
    // Publishes each answer as it is given.
    [[nodiscard]] virtual Engine::Rx::ReactiveCommand<bool>& OnComplete() = 0;
    virtual void RequestConsentInfoUpdate() = 0;
    virtual void LoadConsentForm() = 0;
};

}  // namespace Ads::Appodeal
