/*
 * Ties a Gui phase hook that calls Draw to the time the behaviour is enabled.
 */
#include "shell/GuiPhaseBehaviour.h"

#include "engine/core/Engine.h"

namespace ContainerUtil {

void GuiPhaseBehaviour::OnEnable() {
    // Drops any earlier hook first, so enabling twice does not draw twice.
    End();
    _hook = engine().AddPhaseHook(Engine::Core::FramePhase::Gui, [this] { Draw(); });
}

void GuiPhaseBehaviour::End() {
    if (_hook) _hook->Dispose();
    _hook = nullptr;
}

}  // namespace ContainerUtil
