#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"
#include "shell/IInjectable.h"

namespace ContainerUtil {

// A behaviour that draws once in every frame's Gui phase, after the contexts' own GUI and gizmo
// calls, while it is enabled on an active object.
class GuiPhaseBehaviour : public Engine::Core::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override { End(); }
    void OnDestroy() override { End(); }

protected:
    virtual void Draw() = 0;

private:
    void End();
    Engine::Rx::DisposablePtr _hook;
};

// Draws by calling its injected manager's Call; nothing before the manager is injected.
template <class Manager, void (Manager::*Call)()>
class ManagerDrawer final : public GuiPhaseBehaviour,
                            public InjectMethod<ManagerDrawer<Manager, Call>, std::shared_ptr<Manager>> {
public:
    void Construct(std::shared_ptr<Manager> manager) { _manager = std::move(manager); }
    // The manager is injected, not authored.
    [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
        return std::make_shared<ManagerDrawer>();
    }

protected:
    void Draw() override {
        if (_manager) ((*_manager).*Call)();
    }

private:
    std::shared_ptr<Manager> _manager;
};

}  // namespace ContainerUtil
