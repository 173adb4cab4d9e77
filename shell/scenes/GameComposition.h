#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "analytics/AnalyticsInstaller.h"
#include "engine/rx/Disposable.h"

namespace Engine::Core {
class Engine;
}
namespace Engine::Di {
class ProjectContext;
}

namespace Shell {

// The whole game on an engine: the project context with every service of the run, and the
// splash, game and loading scenes, each built by code and composed by its own context. Start
// loads the entry scene; from there the scenes move on by themselves.
class GameComposition {
public:
    struct Options {
        // The game's data files (settings, card and table lists).
        std::filesystem::path assetsFolder;
        // The outside analytics and social services; those left empty get the desktop's logging
        // stand-ins.
        Analytics::AnalyticsInstaller::Services outsideServices = {};
    };

    GameComposition(Engine::Core::Engine& engine, Options options);
    GameComposition(const GameComposition&) = delete;  // the scenes' builders point at it
    GameComposition& operator=(const GameComposition&) = delete;
    ~GameComposition();

    // Builds and initialises the project context, then loads the entry scene ("Splash", or
    // "Loading" to go straight to the game).
    void Start(const std::string& entry = "Splash");
    // Stops the scenes' contexts and the project's (the engine's quit runs before).
    void Stop();

    [[nodiscard]] Engine::Di::ProjectContext& project() const noexcept { return *_project; }

private:
    void BuildSplash();
    void BuildGame();
    void BuildLoading();

    Engine::Core::Engine& _engine;
    Options _options;
    std::shared_ptr<Engine::Di::ProjectContext> _project;
    Engine::Rx::DisposablePtr _registration;
};

}  // namespace Shell
