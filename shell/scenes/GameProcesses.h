#pragma once

#include <memory>
#include <string>

#include "utils/loading/IProcess.h"

namespace Engine::Core {
class Engine;
}
namespace Engine::Di {
class SignalBus;
}

namespace Shell {

// Runs the container of a loaded scene, found by the name of the object that holds it.
class RunContextProcess final : public Utils::Loading::Process {
public:
    RunContextProcess(Engine::Core::Engine& engine, std::string contextName)
        : _engine(engine), _contextName(std::move(contextName)) {}
    // Throws std::runtime_error "[RunContextProcess] Cannot find context with name: <name>".
    void Do(std::function<void()> complete) override;

private:
    Engine::Core::Engine& _engine;
    std::string _contextName;
};

// Opens the loading window on the project layer and completes on the next frame.
class OpenLoadingWindowProcess final : public Utils::Loading::Process {
public:
    OpenLoadingWindowProcess(Engine::Core::Engine& engine, std::shared_ptr<Engine::Di::SignalBus> signalBus)
        : _engine(engine), _signalBus(std::move(signalBus)) {}
    void Do(std::function<void()> complete) override;

private:
    Engine::Core::Engine& _engine;
    std::shared_ptr<Engine::Di::SignalBus> _signalBus;
};

// Goes back one window on the project layer and completes on the next frame.
class ProjectWindowBack final : public Utils::Loading::Process {
public:
    ProjectWindowBack(Engine::Core::Engine& engine, std::shared_ptr<Engine::Di::SignalBus> signalBus)
        : _engine(engine), _signalBus(std::move(signalBus)) {}
    void Do(std::function<void()> complete) override;

private:
    Engine::Core::Engine& _engine;
    std::shared_ptr<Engine::Di::SignalBus> _signalBus;
};

}  // namespace Shell
