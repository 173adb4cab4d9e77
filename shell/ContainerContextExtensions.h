#pragma once

#include "engine/di/DiContainer.h"
#include "shell/SceneDecoratorContext.h"

namespace ContainerUtil {

// Decorates container with context: initialises the context with it, then installs the context's
// bindings, its installers and its late installers, in that order.
inline void Run(SceneDecoratorContext& context, Engine::Di::DiContainer& container) {
    context.Initialize(container);
    context.InstallDecoratorSceneBindings();
    context.InstallDecoratorInstallers();
    context.InstallLateDecoratorInstallers();
}

}  // namespace ContainerUtil
