#pragma once

#include <memory>

#include "engine/rx/Disposable.h"

namespace Engine::Core {
class Engine;
}

namespace Tools {

// A piece of work spread over frames on the main thread. MoveNext does the work of one frame and
// says whether more is to come; once it has said false the step has ended and is not called again.
class IFrameStep {
public:
    virtual ~IFrameStep() = default;
    virtual bool MoveNext() = 0;
};

// Runs the step's first part at once and the rest once per frame, in the engine's update phase,
// until it ends. Disposing the result stops calling it (the step itself is not told). The engine
// outlives what it runs.
Engine::Rx::DisposablePtr StartStep(Engine::Core::Engine& engine, std::shared_ptr<IFrameStep> step);

}  // namespace Tools
