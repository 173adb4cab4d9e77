#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/Lifecycle.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ExceptionHandler.h"

namespace Engine::Di {

class Installer;

// Owns a container, runs its installers and hands its bound objects the frame loop's callbacks.
// The engine's frame loop calls the public lifecycle operations; the project context lives for the
// whole run, each scene context as long as its scene.
//
// - Install runs the installers in the order added, then creates the NonLazy bindings in binding
//   order, then takes the lists of every lifecycle contract bound in this container (which creates
//   their objects). Initialize installs first when that has not happened.
// - Each callback goes, in execution order, to the objects bound to its contract in this container;
//   equal orders keep binding order. Dispose goes to the Rx::IDisposable bindings in the reverse of
//   that order, then ends the subscriptions made through this container's signal bus.
// - Callbacks before Initialize or after Dispose do nothing. A second Initialize fails.
// - Without an exception handler (the default) what an object's callback throws leaves the
//   operation at once, and the objects after it miss that call. With one, each object's callback
//   runs through it, so one failing object costs only its own call and the others of this context
//   still get theirs. Failures of the container itself (a missing binding while installing) leave
//   the operation either way.
class Context {
public:
    Context(const Context&) = delete;  // owns a container that points back at it
    Context& operator=(const Context&) = delete;
    virtual ~Context();

    void AddInstaller(std::shared_ptr<Installer> installer);

    void Install();
    void Initialize();
    void Tick();
    void LateTick();
    void FixedTick();
    void LateFixed();
    void Gui();
    void Gizmo();
    // Every disposable is disposed even when one throws. Without an exception handler the first
    // exception is rethrown afterwards; with one, each goes to the handler and none is rethrown.
    void Dispose();

    // The engine sets one that logs before it runs the context's callbacks; empty restores the default.
    void SetExceptionHandler(Rx::ExceptionHandler handler) { handler_ = std::move(handler); }

    [[nodiscard]] DiContainer& Container() noexcept { return *container_; }
    [[nodiscard]] const std::shared_ptr<DiContainer>& SharedContainer() const noexcept { return container_; }
    [[nodiscard]] bool isInstalled() const noexcept { return installed_; }
    [[nodiscard]] bool isInitialized() const noexcept { return initialized_; }
    [[nodiscard]] bool isDisposed() const noexcept { return disposed_; }

protected:
    Context(std::shared_ptr<DiContainer> container, std::string name);

private:
    template <class I>
    std::vector<std::shared_ptr<I>> Ordered();
    template <class I>
    void CallEach(const std::vector<std::shared_ptr<I>>& objects, void (I::*callback)()) const;
    [[nodiscard]] bool Running() const noexcept { return initialized_ && !disposed_; }

    std::shared_ptr<DiContainer> container_;
    std::string name_;
    std::vector<std::shared_ptr<Installer>> installers_;
    Rx::ExceptionHandler handler_;
    bool installed_ = false;
    bool initialized_ = false;
    bool disposed_ = false;

    std::vector<std::shared_ptr<IInitializable>> initializables_;
    std::vector<std::shared_ptr<ITickable>> tickables_;
    std::vector<std::shared_ptr<ILateTickable>> lateTickables_;
    std::vector<std::shared_ptr<IFixedTickable>> fixedTickables_;
    std::vector<std::shared_ptr<ILateFixed>> lateFixeds_;
    std::vector<std::shared_ptr<IGuiRenderable>> guiRenderables_;
    std::vector<std::shared_ptr<IGizmoRenderable>> gizmoRenderables_;
    std::vector<std::shared_ptr<Rx::IDisposable>> disposables_;  // initialise order; disposed backwards
};

// The context that exists before the first scene and lives for the whole run.
class ProjectContext final : public Context {
public:
    ProjectContext();
};

// A scene's context; its container sees the parent's (the project's) as its parent.
class SceneContext final : public Context {
public:
    explicit SceneContext(Context& parent);
};

}  // namespace Engine::Di
