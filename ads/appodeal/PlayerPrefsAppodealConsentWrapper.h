#pragma once

#include <memory>
#include <optional>

#include "ads/appodeal/IAppodealConsent.h"
#include "engine/di/Contracts.h"
#include "utils/IPlayerPrefsManager.h"

namespace Ads::Appodeal {

// Keeps the consent answer in the preference "AppodealConsentAccepted" (a bool), and no copy of
// it; no entry means no answer yet. Main thread only.
class PlayerPrefsAppodealConsentWrapper final : public IAppodealConsent {
public:
    static constexpr const char* AppodealConsentAcceptedKey = "AppodealConsentAccepted";

    using Contracts = Engine::Di::Contracts<IAppodealConsent>;
    using Inject = Engine::Di::Inject<std::shared_ptr<Utils::IPlayerPrefsManager>>;

    explicit PlayerPrefsAppodealConsentWrapper(std::shared_ptr<Utils::IPlayerPrefsManager> playerPrefsManager)
        : _playerPrefsManager(std::move(playerPrefsManager)) {}

    [[nodiscard]] std::optional<bool> Accepted() override;
    [[nodiscard]] Engine::Rx::ReactiveCommand<bool>& OnComplete() override { return _onComplete; }
    void RequestConsentInfoUpdate() override {}
    void LoadConsentForm() override {}

    // Stores the answer, saves the preferences at once and then publishes it on OnComplete.
    void SetAccept(bool accept);

private:
    std::shared_ptr<Utils::IPlayerPrefsManager> _playerPrefsManager;
    Engine::Rx::ReactiveCommand<bool> _onComplete;
};

}  // namespace Ads::Appodeal
