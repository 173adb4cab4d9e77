#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"

namespace ContainerUtil {

// What one scene adds to another scene's container: its own bindings, its installers and the
// installers that must come after the decorated scene's (late installers). It installs into the
// container it was initialised with; installing before that fails.
class SceneDecoratorContext {
public:
    using Binding = std::function<void(Engine::Di::DiContainer&)>;

    void AddDecoratorBinding(Binding binding) { _bindings.push_back(std::move(binding)); }
    void AddDecoratorInstaller(std::shared_ptr<Engine::Di::Installer> installer) { _installers.push_back(std::move(installer)); }
    void AddLateDecoratorInstaller(std::shared_ptr<Engine::Di::Installer> installer) {
        _lateInstallers.push_back(std::move(installer));
    }

    void Initialize(Engine::Di::DiContainer& container) { _container = &container; }
    void InstallDecoratorSceneBindings();
    void InstallDecoratorInstallers();
    void InstallLateDecoratorInstallers();

private:
    Engine::Di::DiContainer& Container() const;
    void Install(const std::vector<std::shared_ptr<Engine::Di::Installer>>& installers) const;

    Engine::Di::DiContainer* _container = nullptr;
    std::vector<Binding> _bindings;
    std::vector<std::shared_ptr<Engine::Di::Installer>> _installers;
    std::vector<std::shared_ptr<Engine::Di::Installer>> _lateInstallers;
};

}  // namespace ContainerUtil
