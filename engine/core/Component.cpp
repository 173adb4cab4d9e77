#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine::Core {

Transform& Component::transform() const noexcept { return owner_->transform(); }

Engine& Component::engine() const noexcept { return owner_->engine(); }

void Behaviour::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Refresh();
}

bool Behaviour::isActiveAndEnabled() const noexcept {
    return enabled_ && !isDestroyed() && sceneObject().activeInHierarchy();
}

void Behaviour::Refresh() {
    World& world = sceneObject().world();
    if (isDestroyed() || world.awakeSuspended()) return;
    const bool active = sceneObject().activeInHierarchy();
    if (active && !awoken_) {
        awoken_ = true;
        world.Guard([this] { Awake(); });
        if (isDestroyed()) return;
    }
    const bool now = active && enabled_ && awoken_;
    if (now == enabledState_) return;
    enabledState_ = now;
    world.Guard([this, now] { now ? OnEnable() : OnDisable(); });
}

}  // namespace Engine::Core
