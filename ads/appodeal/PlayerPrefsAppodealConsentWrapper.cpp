/*
 * Reads the answer from the preferences at each query, so Accepted returns what SetAccept last
 * wrote.
 */
#include "ads/appodeal/PlayerPrefsAppodealConsentWrapper.h"

namespace Ads::Appodeal {

std::optional<bool> PlayerPrefsAppodealConsentWrapper::Accepted() {
    // Without this test the default false would turn an unanswered question into a refusal.
    if (!_playerPrefsManager->HasKey(AppodealConsentAcceptedKey)) return std::nullopt;
    return _playerPrefsManager->GetValue<bool>(AppodealConsentAcceptedKey, false);
}

void PlayerPrefsAppodealConsentWrapper::SetAccept(bool accept) {
    _playerPrefsManager->SetValue<bool>(AppodealConsentAcceptedKey, accept);
    _playerPrefsManager->Save();
    _onComplete.Execute(accept);
}

}  // namespace Ads::Appodeal
