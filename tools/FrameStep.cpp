#include "tools/FrameStep.h"

#include "engine/core/Engine.h"

namespace Tools {

namespace {

// What a started step's frame hook holds. The engine keeps the hook, and the hook keeps this, so a
// step runs to its end even when nobody holds the handle.
struct Run {
    std::shared_ptr<IFrameStep> step;
    Engine::Rx::DisposablePtr hook;
};

}  // namespace

Engine::Rx::DisposablePtr StartStep(Engine::Core::Engine& engine, std::shared_ptr<IFrameStep> step) {
    if (!step || !step->MoveNext()) return Engine::Rx::Disposable::Empty();
    auto run = std::make_shared<Run>();
    run->step = std::move(step);
    // The hook removes itself from its own call, which the engine allows.
    run->hook = engine.AddPhaseHook(Engine::Core::FramePhase::Update, [run] {
        if (run->step && !run->step->MoveNext()) {
            run->step.reset();
            run->hook->Dispose();
        }
    });
    return Engine::Rx::Disposable::Create([weak = std::weak_ptr<Run>(run)] {
        if (auto held = weak.lock()) held->hook->Dispose();
    });
}

}  // namespace Tools
