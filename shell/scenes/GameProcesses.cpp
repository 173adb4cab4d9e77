/*
 * Steps for a loading sequence, each of which reports its end through a callback. The window steps
 * signal the project layer and finish a frame later, while running a context finishes at once.
 */
#include "shell/scenes/GameProcesses.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/SceneContextHost.h"
#include "engine/rx/MainThreadScheduler.h"
#include "ui/framework/SignalExtensions.h"
#include "ui/windows/project/LoadingWindow.h"

namespace Shell {

namespace {

// The delay gives the window signal a frame to take effect before the next step starts.
void CompleteNextFrame(Engine::Core::Engine& engine, std::function<void()> complete) {
    engine.scheduler().AfterFrames(1, std::move(complete));
}

}  // namespace

// Completes in the same call, after Run has returned. If the context is missing, the exception
// leaves and complete is never called.
void RunContextProcess::Do(std::function<void()> complete) {
    Engine::Core::SceneContextHost* context = _engine.scenes().FindSceneContext(_contextName);
    if (context == nullptr) throw std::runtime_error("[RunContextProcess] Cannot find context with name: " + _contextName);
    context->Run();
    complete();
}

void OpenLoadingWindowProcess::Do(std::function<void()> complete) {
    Ui::Framework::SignalExtensions::OpenWindow<Ui::Windows::LoadingWindow>(*_signalBus, Ui::Framework::EWindowLayer::Project);
    CompleteNextFrame(_engine, std::move(complete));
}

void ProjectWindowBack::Do(std::function<void()> complete) {
    Ui::Framework::SignalExtensions::BackWindow(*_signalBus, Ui::Framework::EWindowLayer::Project);
    CompleteNextFrame(_engine, std::move(complete));
}

}  // namespace Shell
