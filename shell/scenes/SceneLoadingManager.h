#pragma once

#include <memory>

#include "engine/di/Contracts.h"
#include "shell/ISceneLoadingManager.h"
#include "utils/loading/LoadingProcessor.h"

namespace Engine::Core {
class Engine;
}
namespace Engine::Di {
class SignalBus;
}

namespace Shell {

// The scene names and the scene-context object names the transitions use.
struct SceneNames {
    static constexpr const char* Splash = "Splash";
    static constexpr const char* Game = "Game";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* GameContext = "GameContext";
    static constexpr const char* LoadingContext = "LoadingContext";
};

// Builds one chain of loading steps per transition (every scene loaded additively) and keeps the
// latest for its progress.
class SceneLoadingManager final : public ISceneLoadingManager {
public:
    using Contracts = Engine::Di::Contracts<ISceneLoadingManager>;
    using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Core::Engine>, std::shared_ptr<Engine::Di::SignalBus>>;

    SceneLoadingManager(std::shared_ptr<Engine::Core::Engine> engine, std::shared_ptr<Engine::Di::SignalBus> signalBus)
        : _engine(std::move(engine)), _signalBus(std::move(signalBus)) {}

    void LoadGameFromLoading() override;
    void LoadLoadingFromSplash() override;
    void LoadGameFromSplash() override;
    void LoadSplashFromGame() override;
    [[nodiscard]] float GetProgress() override { return _processor ? _processor->Progress() : 0.0f; }
    void ExitGame() override;

private:
    // Load `to`, make it active, run its context (when named), wait 4 frames, unload `from`.
    void Transition(const char* to, const char* context, const char* from);

    std::shared_ptr<Engine::Core::Engine> _engine;
    std::shared_ptr<Engine::Di::SignalBus> _signalBus;
    std::shared_ptr<Utils::Loading::LoadingProcessor> _processor;
};

}  // namespace Shell
