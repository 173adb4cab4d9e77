#pragma once

#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"

#include <functional>
#include <memory>

namespace Engine::Di {
class Context;
}

namespace Engine::Core {

// The object in a scene that holds the scene's container context. It either runs when its scene
// has loaded (autoRun) or waits until someone runs it by its object's name
// (SceneManager::FindSceneContext). Running builds and initialises the context and hands it the
// frame loop's callbacks; when the object is destroyed (its scene unloads) the context is
// disposed and gets no more callbacks. Not copied with its object: a copy would run a second
// container over the same scene.
class SceneContextHost final : public Behaviour {
public:
    using Factory = std::function<std::shared_ptr<Di::Context>()>;

    SceneContextHost(Factory factory, bool autoRun) : factory_(std::move(factory)), autoRun_(autoRun) {}

    [[nodiscard]] bool autoRun() const noexcept { return autoRun_; }
    [[nodiscard]] bool hasRun() const noexcept { return context_ != nullptr; }
    [[nodiscard]] const std::shared_ptr<Di::Context>& context() const noexcept { return context_; }

    // Builds and initialises the context. What one of its objects throws is logged and the others
    // go on (see Engine::RegisterContext); a failure of the container itself leaves here. A
    // second call does nothing.
    void Run();
    // Disposes the running context (also done on destroy). Its failures are logged.
    void Dispose();

    void OnDestroy() override { Dispose(); }
    [[nodiscard]] std::shared_ptr<Component> Clone() const override { return nullptr; }

private:
    Factory factory_;
    bool autoRun_;
    std::shared_ptr<Di::Context> context_;
    Rx::DisposablePtr registration_;
};

}  // namespace Engine::Core
