/*
 * Replays the bindings and installers collected for a decorator into the container given to
 * Initialize, in the order they were added. The three install steps are separate calls, so the
 * caller decides what runs between them.
 */
#include "shell/SceneDecoratorContext.h"

#include "engine/di/DiException.h"

namespace ContainerUtil {

Engine::Di::DiContainer& SceneDecoratorContext::Container() const {
    if (_container == nullptr) throw Engine::Di::DiException("[SceneDecoratorContext] Installed before it was initialised");
    return *_container;
}

void SceneDecoratorContext::Install(const std::vector<std::shared_ptr<Engine::Di::Installer>>& installers) const {
    // The container is looked up per installer, so an empty list passes even before Initialize.
    for (const auto& installer : installers) Container().Install(*installer);
}

void SceneDecoratorContext::InstallDecoratorSceneBindings() {
    for (const auto& binding : _bindings) binding(Container());
}

void SceneDecoratorContext::InstallDecoratorInstallers() { Install(_installers); }

void SceneDecoratorContext::InstallLateDecoratorInstallers() { Install(_lateInstallers); }

}  // namespace ContainerUtil
