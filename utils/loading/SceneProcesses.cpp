/*
 * Carries out scene loading, activation, unloading and frame waits as steps that signal their end
 * through a callback. Steps that wait capture themselves in engine hooks or operation callbacks,
 * so a shared_ptr must own them before Do runs. Loading and frame waits drop their hook before
 * completing.
 */
#include "utils/loading/SceneProcesses.h"

#include "engine/core/Engine.h"

namespace Utils::Loading {

void LoadingProcess::Do(std::function<void()> complete) {
    _complete = std::move(complete);
    _operation = _engine.scenes().LoadSceneAsync(_sceneName, _mode);
    _operation->allowSceneActivation(true);
    if (_operation->isDone()) {
        Check();
        return;
    }
    // The routine holds the step until the load is done.
    _routine = _engine.AddPhaseHook(Engine::Core::FramePhase::Update, [self = shared_from_this()] { self->Check(); });
}

void LoadingProcess::Check() {
    if (!_operation->isDone()) return;
    // Emptying both members before use means a repeated Check cannot complete the step twice.
    if (auto routine = std::exchange(_routine, nullptr)) routine->Dispose();
    if (auto complete = std::exchange(_complete, nullptr)) complete();
}

void SetActiveSceneProcess::Do(std::function<void()> complete) {
    Engine::Core::SceneManager& scenes = _engine.scenes();
    scenes.SetActiveScene(scenes.GetSceneByName(_name));
    complete();
}

void UnloadProcess::Do(std::function<void()> complete) {
    _complete = std::move(complete);
    _engine.scenes().UnloadSceneAsync(_sceneName)->OnCompleted([self = shared_from_this()](Engine::Core::AsyncOperation&) {
        // Waits for the unload first, because a scene still loaded keeps its assets referenced.
        self->_engine.scenes().UnloadUnusedAssets()->OnCompleted([self](Engine::Core::AsyncOperation&) {
            if (auto complete = std::exchange(self->_complete, nullptr)) complete();
        });
    });
}

void WaitFramesProcessor::Do(std::function<void()> complete) {
    const int start = _engine.time().frameCount();
    _subscription = _engine.AddPhaseHook(
        Engine::Core::FramePhase::EndOfFrame, [self = shared_from_this(), start, complete = std::move(complete)]() mutable {
            // With _frames 2 and a start in frame 10, frame 11 returns here and frame 12
            // completes.
            if (self->_engine.time().frameCount() - start < self->_frames) return;
            // Ends the subscription (and with it this hook's hold on the step) before completing,
            // so the step completes once however long the app runs.
            auto finish = std::move(complete);
            if (auto subscription = std::exchange(self->_subscription, nullptr)) subscription->Dispose();
            if (finish) finish();
        });
}

}  // namespace Utils::Loading
