#pragma once

#include "shell/GuiPhaseBehaviour.h"
#include "shell/GuiRenderableManager.h"

namespace ContainerUtil {

// Has the bound GUI drawers called from the engine's GUI phase.
using GuiRenderer = ManagerDrawer<GuiRenderableManager, &GuiRenderableManager::OnGui>;

}  // namespace ContainerUtil
