#pragma once

#include <memory>
#include <optional>

namespace Engine::Core {
class Application;
}

namespace Utils {

class IPlayerPrefsManager;

class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    [[nodiscard]] virtual bool Enabled() = 0;
    virtual void Enabled(bool value) = 0;
    virtual void Vibrate() = 0;
};

// The vibration switch, kept under "vibrationon" (default on) and read once per run. Setting it
// does not save the preferences.
class VibrationService final : public IVibrationService {
public:
    VibrationService(std::shared_ptr<IPlayerPrefsManager> playerPrefsManager, Engine::Core::Application& application)
        : _playerPrefsManager(std::move(playerPrefsManager)), application_(application) {}

    [[nodiscard]] bool Enabled() override;
    void Enabled(bool value) override;
    // Once, through the engine, when enabled.
    void Vibrate() override;

private:
    std::shared_ptr<IPlayerPrefsManager> _playerPrefsManager;
    Engine::Core::Application& application_;
    std::optional<bool> _enabled;
};

}  // namespace Utils
