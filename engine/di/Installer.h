#pragma once

#include "engine/di/DiContainer.h"

namespace Engine::Di {

// A group of bindings. The context injects an installer (Inject) before it installs, and an installer
// may resolve and act on what is already bound while it installs.
class Installer {
public:
    virtual ~Installer() = default;

    void InstallInto(DiContainer& container) {
        container_ = &container;
        Inject(container);
        InstallBindings();
    }

protected:
    // Resolve the installer's own collaborators here.
    virtual void Inject(DiContainer& /*container*/) {}
    virtual void InstallBindings() = 0;

    [[nodiscard]] DiContainer& Container() const {
        if (container_ == nullptr) throw DiException("[Installer] Container used before installing");
        return *container_;
    }

private:
    DiContainer* container_ = nullptr;
};

}  // namespace Engine::Di
