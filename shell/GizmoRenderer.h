#pragma once

#include "shell/GizmoRenderableManager.h"
#include "shell/GuiPhaseBehaviour.h"

namespace ContainerUtil {

// Has the bound gizmo drawers called when the engine draws. The engine has no gizmo pass of its
// own: gizmos are drawn in its GUI phase.
using GizmoRenderer = ManagerDrawer<GizmoRenderableManager, &GizmoRenderableManager::OnDrawGizmos>;

}  // namespace ContainerUtil
