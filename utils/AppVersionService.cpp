/*
 * Takes the version text from the engine, parsing it for callers but storing it unparsed at start.
 */
#include "utils/AppVersionService.h"

#include "engine/core/Application.h"
#include "utils/IPlayerPrefsManager.h"

namespace Utils {

Version AppVersionService::GetVersion() { return Version::FromString(application_.version()); }

void AppVersionService::Initialize() {
    _playerPrefs->SetValue(AppVersionKey, application_.version());
    _playerPrefs->Save();
}

}  // namespace Utils
