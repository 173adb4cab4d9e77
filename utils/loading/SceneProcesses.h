#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/rx/Disposable.h"
#include "utils/loading/IProcess.h"

namespace Engine::Core {
class Engine;
}

namespace Utils::Loading {

// Loads a scene (every chain loads additively), checking once per frame whether the load is done.
class LoadingProcess final : public Process, public IProgressable, public std::enable_shared_from_this<LoadingProcess> {
public:
    LoadingProcess(Engine::Core::Engine& engine, std::string sceneName,
                   Engine::Core::LoadSceneMode mode = Engine::Core::LoadSceneMode::Additive)
        : _engine(engine), _sceneName(std::move(sceneName)), _mode(mode) {}

    void Do(std::function<void()> complete) override;
    // The load's progress; 0 before Do.
    [[nodiscard]] float Progress() const override { return _operation ? _operation->progress() : 0.0f; }

private:
    void Check();

    Engine::Core::Engine& _engine;
    std::string _sceneName;
    Engine::Core::LoadSceneMode _mode;
    std::shared_ptr<Engine::Core::AsyncOperation> _operation;
    std::function<void()> _complete;
    Engine::Rx::DisposablePtr _routine;
};

// Makes the loaded scene of that name the active one, completing at once. Its progress is a
// fixed 0.5, run or not, so a load and a set-active step report 0.25 and then 0.75.
class SetActiveSceneProcess final : public Process, public IProgressable {
public:
    SetActiveSceneProcess(Engine::Core::Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

    void Do(std::function<void()> complete) override;
    [[nodiscard]] float Progress() const override { return 0.5f; }

private:
    Engine::Core::Engine& _engine;
    std::string _name;
};

// Unloads a scene, then releases the assets nothing references any more, then completes.
class UnloadProcess final : public Process, public std::enable_shared_from_this<UnloadProcess> {
public:
    UnloadProcess(Engine::Core::Engine& engine, std::string sceneName) : _engine(engine), _sceneName(std::move(sceneName)) {}

    void Do(std::function<void()> complete) override;

private:
    Engine::Core::Engine& _engine;
    std::string _sceneName;
    std::function<void()> _complete;
};

// Completes once, at the end of the n-th frame after the one it started in.
class WaitFramesProcessor final : public Process, public std::enable_shared_from_this<WaitFramesProcessor> {
public:
    WaitFramesProcessor(Engine::Core::Engine& engine, int frames) : _engine(engine), _frames(frames) {}

    void Do(std::function<void()> complete) override;

private:
    Engine::Core::Engine& _engine;
    int _frames;
    Engine::Rx::DisposablePtr _subscription;
};

}  // namespace Utils::Loading
