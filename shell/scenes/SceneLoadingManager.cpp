/*
 * Moves the game between its scenes by queueing loading steps in a LoadingProcessor and starting
 * it. The public moves differ only in the names they hand to Transition. Since the new scene is
 * loaded beside the old one, the old one can stay until the last step removes it.
 */
#include "shell/scenes/SceneLoadingManager.h"

#include "engine/core/Engine.h"
#include "rules/systems/UidGenerator.h"
#include "shell/scenes/GameProcesses.h"
#include "utils/loading/SceneProcesses.h"

namespace Shell {

using namespace Utils::Loading;

void SceneLoadingManager::Transition(const char* to, const char* context, const char* from) {
    auto processor = std::make_shared<LoadingProcessor>();
    Engine::Core::Engine& engine = *_engine;
    processor->AddProcess(std::make_shared<LoadingProcess>(engine, to, Engine::Core::LoadSceneMode::Additive))
        .AddProcess(std::make_shared<SetActiveSceneProcess>(engine, to));
    // A null context leaves this step out, so the move to the splash has four steps where the
    // others have five.
    if (context != nullptr) processor->AddProcess(std::make_shared<RunContextProcess>(engine, context));
    processor->AddProcess(std::make_shared<WaitFramesProcessor>(engine, 4))
        .AddProcess(std::make_shared<UnloadProcess>(engine, from));
    // Stored before the chain starts, so GetProgress reports on the new chain from its first step.
    _processor = processor;
    processor->DoProcess();
}

void SceneLoadingManager::LoadGameFromLoading() { Transition(SceneNames::Game, SceneNames::GameContext, SceneNames::Loading); }

void SceneLoadingManager::LoadLoadingFromSplash() {
    Transition(SceneNames::Loading, SceneNames::LoadingContext, SceneNames::Splash);
}

void SceneLoadingManager::LoadGameFromSplash() { Transition(SceneNames::Game, SceneNames::GameContext, SceneNames::Splash); }

void SceneLoadingManager::LoadSplashFromGame() {
    // The next game scene numbers its entities afresh.
    Ecs::UidGenerator::Clear();
    Transition(SceneNames::Splash, nullptr, SceneNames::Game);
}

void SceneLoadingManager::ExitGame() { _engine->application().Quit(); }

}  // namespace Shell
