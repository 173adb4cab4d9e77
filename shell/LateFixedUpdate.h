#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"
#include "shell/IInjectable.h"
#include "shell/LateFixedManager.h"

namespace ContainerUtil {

// Has the bound late-fixed objects called after every fixed step, from the first fixed step after
// it has started until it is destroyed (disabling it does not stop it). The engine runs a frame's
// fixed steps first, so the frame in which it starts has none left for it.
class LateFixedUpdate final : public Engine::Core::Behaviour,
                              public InjectMethod<LateFixedUpdate, std::shared_ptr<LateFixedManager>> {
public:
    void Construct(std::shared_ptr<LateFixedManager> manager) { _manager = std::move(manager); }

    void Start() override;
    void OnDestroy() override;
    // The manager is injected, not authored.
    [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override {
        return std::make_shared<LateFixedUpdate>();
    }

private:
    std::shared_ptr<LateFixedManager> _manager;
    Engine::Rx::DisposablePtr _afterFixedStep;
};

}  // namespace ContainerUtil
