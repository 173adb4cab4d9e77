#pragma once

#include <filesystem>
#include <memory>

#include "engine/di/Installer.h"
#include "shell/data/DataAssets.h"

namespace Engine::Core {
class Engine;
}

namespace Shell {

// The services that live for the whole run, in their binding order: the frame rate, random
// numbers and the rules' clock, scene loading, preferences, the small app services, the signal
// bus's call notifier, geolocation and web requests, the match mode, mail, the player settings,
// the analytics counters and event logger, the saved game, the audio start-up and the ad-consent
// record. The project's other installers add the storage, the signals, the data assets, the sound
// and the ads.
class ProjectInstaller final : public Engine::Di::Installer {
public:
    ProjectInstaller(Engine::Core::Engine& engine, std::filesystem::path persistentDataPath)
        : _engine(engine), _persistentDataPath(std::move(persistentDataPath)) {}

protected:
    void InstallBindings() override;

private:
    Engine::Core::Engine& _engine;
    std::filesystem::path _persistentDataPath;
};

// The editor-authored data of the game: the data assets and the ad emulator's settings, each to
// its registered substitute when there is one.
class ProjectPrefabsInstaller final : public Engine::Di::Installer {
public:
    explicit ProjectPrefabsInstaller(std::filesystem::path assetsFolder) : _assetsFolder(std::move(assetsFolder)) {}

protected:
    void InstallBindings() override;

private:
    std::filesystem::path _assetsFolder;
};

// The project-wide windows' views, the loading screen and the consent question, on a canvas that
// outlives every scene.
class ProjectUiPrefabInstaller final : public Engine::Di::Installer {
public:
    explicit ProjectUiPrefabInstaller(Engine::Core::Engine& engine) : _engine(engine) {}

protected:
    void InstallBindings() override;

private:
    Engine::Core::Engine& _engine;
};

}  // namespace Shell
