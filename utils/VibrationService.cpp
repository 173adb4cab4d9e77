/*
 * Gates the engine's vibration behind a stored player setting, read on first use and then cached.
 */
#include "utils/VibrationService.h"

#include "engine/core/Application.h"
#include "utils/IPlayerPrefsManager.h"
#include "utils/PlayerPrefsKeys.h"

namespace Utils {

bool VibrationService::Enabled() {
    // An empty optional means not read yet; later changes made directly in the preferences go
    // unnoticed here.
    if (!_enabled) _enabled = _playerPrefsManager->GetValue(PlayerPrefsKeysExtension::Value(PlayerPrefsKeys::VibrationOn), true);
    return *_enabled;
}

void VibrationService::Enabled(bool value) {
    _playerPrefsManager->SetValue(PlayerPrefsKeysExtension::Value(PlayerPrefsKeys::VibrationOn), value);
    _enabled = value;
}

void VibrationService::Vibrate() {
    if (Enabled()) application_.Vibrate();
}

}  // namespace Utils
