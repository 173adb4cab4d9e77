/*
 * Binds each drawing manager before the component that calls it, and has each component made by
 * the container on a scene object of its own.
 */
#include "shell/HelpersInstaller.h"

#include "shell/GizmoRenderer.h"
#include "shell/GuiRenderer.h"
#include "shell/InstantiateInjected.h"

namespace ContainerUtil {

namespace {

template <class T>
void BindOnNewObject(Engine::Di::DiContainer& container, Engine::Core::Engine& engine, const char* objectName) {
    // The factory keeps a reference to the engine and the bare name pointer, so both must outlive
    // the binding.
    container.Bind<T>()
        .FromMethod([&engine, objectName](Engine::Di::DiContainer& c) { return NewComponentOnNewObject<T>(engine, c, objectName); })
        .AsSingle()
        .NonLazy();
}

}  // namespace

void HelpersInstaller::InstallBindings() {
    Container().Bind<GuiRenderableManager>().AsSingle();
    BindOnNewObject<GuiRenderer>(Container(), engine_, "GuiRenderer");
    Container().Bind<GizmoRenderableManager>().AsSingle();
    BindOnNewObject<GizmoRenderer>(Container(), engine_, "GizmoRenderer");
}

}  // namespace ContainerUtil
