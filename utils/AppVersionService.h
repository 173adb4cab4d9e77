#pragma once

#include "engine/di/Lifecycle.h"
#include "utils/IAppVersionService.h"

#include <memory>

namespace Engine::Core {
class Application;
}

namespace Utils {

class IPlayerPrefsManager;

// The app's version from the engine; at container start it also records the running version
// under "AppVersion" and saves at once.
class AppVersionService : public IAppVersionService, public Engine::Di::IInitializable {
public:
    static constexpr const char* AppVersionKey = "AppVersion";

    AppVersionService(std::shared_ptr<IPlayerPrefsManager> playerPrefs, Engine::Core::Application& application)
        : _playerPrefs(std::move(playerPrefs)), application_(application) {}

    // Throws std::invalid_argument when the engine's version text is not a version.
    [[nodiscard]] Version GetVersion() override;
    void Initialize() override;

private:
    std::shared_ptr<IPlayerPrefsManager> _playerPrefs;
    Engine::Core::Application& application_;
};

}  // namespace Utils
