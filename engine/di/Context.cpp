/*
 * Takes the objects bound in a container through their lifecycle. Install fills one sorted list
 * per contract, Initialize calls the first list and opens the gate that Running tests, and the
 * per-frame methods walk their own lists until Dispose closes it. The lists are taken once, so a
 * binding added to the container afterwards gets no callbacks from here.
 */
#include "engine/di/Context.h"

#include <algorithm>
#include <exception>

#include "engine/di/Installer.h"

namespace Engine::Di {

Context::Context(std::shared_ptr<DiContainer> container, std::string name)
    : container_(std::move(container)), name_(std::move(name)) {}

Context::~Context() {
    try {
        Dispose();
    } catch (...) {
        // A destructor must not throw; Dispose has already reached every disposable.
    }
}

void Context::AddInstaller(std::shared_ptr<Installer> installer) {
    if (installed_) throw DiException("[" + name_ + "] Installer added after the context was installed");
    installers_.push_back(std::move(installer));
}

template <class I>
std::vector<std::shared_ptr<I>> Context::Ordered() {
    auto resolved = container_->ResolveAllErased(typeid(I), std::nullopt, nullptr);
    // Lower orders come first, and the stable sort keeps ties in resolved order: A, B and C with
    // orders 10, 0 and 10 become B, A, C.
    std::stable_sort(resolved.begin(), resolved.end(), [this](const auto& a, const auto& b) {
        return container_->ExecutionOrderOf(a.concrete) < container_->ExecutionOrderOf(b.concrete);
    });
    std::vector<std::shared_ptr<I>> result;
    result.reserve(resolved.size());
    for (auto& r : resolved) result.push_back(std::static_pointer_cast<I>(r.object));
    return result;
}

template <class I>
void Context::CallEach(const std::vector<std::shared_ptr<I>>& objects, void (I::*callback)()) const {
    for (const auto& object : objects) Rx::InvokeGuarded(handler_, [&] { ((*object).*callback)(); });
}

void Context::Install() {
    if (installed_) return;
    if (disposed_) throw DiException("[" + name_ + "] Can't install a disposed context");
    // Set before the installers run: a nested Install returns at once, and AddInstaller throws
    // instead of growing the vector that the loop below is iterating.
    installed_ = true;
    for (auto& installer : installers_) container_->Install(*installer);
    container_->ResolveNonLazy();
    initializables_ = Ordered<IInitializable>();
    tickables_ = Ordered<ITickable>();
    lateTickables_ = Ordered<ILateTickable>();
    fixedTickables_ = Ordered<IFixedTickable>();
    lateFixeds_ = Ordered<ILateFixed>();
    guiRenderables_ = Ordered<IGuiRenderable>();
    gizmoRenderables_ = Ordered<IGizmoRenderable>();
    disposables_ = Ordered<Rx::IDisposable>();
}

void Context::Initialize() {
    if (initialized_) throw DiException("[" + name_ + "] Context already is initialized");
    Install();
    // Set only after Install has succeeded, so a failed install leaves the frame callbacks off,
    // and before the callbacks, so a nested Initialize throws.
    initialized_ = true;
    CallEach(initializables_, &IInitializable::Initialize);
}

void Context::Tick() {
    if (Running()) CallEach(tickables_, &ITickable::Tick);
}
void Context::LateTick() {
    if (Running()) CallEach(lateTickables_, &ILateTickable::LateTick);
}
void Context::FixedTick() {
    if (Running()) CallEach(fixedTickables_, &IFixedTickable::FixedTick);
}
void Context::LateFixed() {
    if (Running()) CallEach(lateFixeds_, &ILateFixed::LateFixed);
}
void Context::Gui() {
    if (Running()) CallEach(guiRenderables_, &IGuiRenderable::GuiRender);
}
void Context::Gizmo() {
    if (Running()) CallEach(gizmoRenderables_, &IGizmoRenderable::GizmoRender);
}

void Context::Dispose() {
    if (disposed_) return;
    // Set first, so a nested Dispose returns at once and frame callbacks stop while the objects
    // are going away.
    disposed_ = true;
    std::exception_ptr first;
    // Collects the first failure instead of leaving, so that every disposable is reached.
    const Rx::ExceptionHandler keepFirst = [&first](std::exception_ptr thrown) {
        if (!first) first = std::move(thrown);
    };
    const Rx::ExceptionHandler& handler = handler_ ? handler_ : keepFirst;
    // Backwards, so what was ordered last goes first: A, B, C are disposed as C, B, A.
    for (auto it = disposables_.rbegin(); it != disposables_.rend(); ++it)
        Rx::InvokeGuarded(handler, [&] { (*it)->Dispose(); });
    // After the objects, which may still use the container while they are disposed, and before the
    // rethrow, which would otherwise skip it.
    container_->Dispose();
    if (first) std::rethrow_exception(first);
}

ProjectContext::ProjectContext() : Context(std::make_shared<DiContainer>(), "ProjectContext") {}

// Shares ownership of the parent's container, so that container lives at least as long as this one
// refers to it.
SceneContext::SceneContext(Context& parent)
    : Context(std::make_shared<DiContainer>(parent.SharedContainer()), "SceneContext") {}

}  // namespace Engine::Di
