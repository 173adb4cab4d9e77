#include "shell/LateFixedUpdate.h"

#include "engine/core/Engine.h"

namespace ContainerUtil {

void LateFixedUpdate::Start() {
    // The engine's fixed-step hooks run after each step's own work, which is "the end of the step".
    _afterFixedStep = engine().AddPhaseHook(Engine::Core::FramePhase::FixedStep, [this] {
        if (_manager) _manager->OnLateFixed();
    });
}

void LateFixedUpdate::OnDestroy() {
    if (_afterFixedStep) _afterFixedStep->Dispose();
    _afterFixedStep = nullptr;
}

}  // namespace ContainerUtil
