#pragma once

#include "engine/di/Installer.h"

namespace Engine::Core {
class Engine;
}

namespace ContainerUtil {

// Has the container's GUI and gizmo drawers called when the engine draws, binding in this order:
// GuiRenderableManager, single; a GuiRenderer on a new scene object, single, created at once;
// GizmoRenderableManager, single; a GizmoRenderer on a new scene object, single, created at once.
// Meant for a context the engine does not drive itself: a context registered with the engine
// (Engine::RegisterContext, as every scene context host does) already hands GuiRender and
// GizmoRender to its drawers each frame, and with this installed there they would draw twice.
class HelpersInstaller : public Engine::Di::Installer {
public:
    explicit HelpersInstaller(Engine::Core::Engine& engine) : engine_(engine) {}

protected:
    void InstallBindings() override;

private:
    Engine::Core::Engine& engine_;
};

}  // namespace ContainerUtil
