#pragma once

#include <memory>

#include "engine/di/Contracts.h"
#include "engine/di/Installer.h"
#include "engine/di/Lifecycle.h"
#include "shell/ISceneLoadingManager.h"
#include "shell/audio/IQarAudio.h"
#include "shell/settings/IPlayerSettingsService.h"

namespace Engine::Core {
class Engine;
}

namespace Shell {

class SplashView;

// The splash scene's start: the screen orientation from the player settings, the splash music,
// and what the splash view does when its bar is full (the move to the game scene).
class SplashManager final : public Engine::Di::IInitializable, public std::enable_shared_from_this<SplashManager> {
public:
    using Contracts = Engine::Di::Contracts<Engine::Di::IInitializable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Core::Engine>, std::shared_ptr<ISceneLoadingManager>,
                                      std::shared_ptr<IPlayerSettingsService>, std::shared_ptr<IQarAudio>>;

    SplashManager(std::shared_ptr<Engine::Core::Engine> engine, std::shared_ptr<ISceneLoadingManager> sceneLoadingManager,
                  std::shared_ptr<IPlayerSettingsService> playerSettingsService, std::shared_ptr<IQarAudio> qarAudio)
        : _engine(std::move(engine)),
          _sceneLoadingManager(std::move(sceneLoadingManager)),
          _playerSettingsService(std::move(playerSettingsService)),
          _qarAudio(std::move(qarAudio)) {}

    void Initialize() override;

private:
    std::shared_ptr<Engine::Core::Engine> _engine;
    std::shared_ptr<ISceneLoadingManager> _sceneLoadingManager;
    std::shared_ptr<IPlayerSettingsService> _playerSettingsService;
    std::shared_ptr<IQarAudio> _qarAudio;
};

// The splash scene's installer: hands the splash view its services (which starts its wait) and
// binds the splash manager, created at once.
class SplashInstaller final : public Engine::Di::Installer {
public:
    explicit SplashInstaller(SplashView& view) : _view(view) {}

protected:
    void InstallBindings() override;

private:
    SplashView& _view;
};

// The loading scene's start: straight on to the game scene.
class LoadingManager final : public Engine::Di::IInitializable {
public:
    using Contracts = Engine::Di::Contracts<Engine::Di::IInitializable>;
    using Inject = Engine::Di::Inject<std::shared_ptr<ISceneLoadingManager>>;
    explicit LoadingManager(std::shared_ptr<ISceneLoadingManager> sceneLoadingManager)
        : _sceneLoadingManager(std::move(sceneLoadingManager)) {}
    void Initialize() override { _sceneLoadingManager->LoadGameFromLoading(); }

private:
    std::shared_ptr<ISceneLoadingManager> _sceneLoadingManager;
};

class LoadingInstaller final : public Engine::Di::Installer {
protected:
    void InstallBindings() override;
};

}  // namespace Shell
