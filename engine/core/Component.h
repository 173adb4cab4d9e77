#pragma once

#include "engine/core/Fwd.h"
#include "engine/core/Object.h"

#include <memory>

namespace Engine::Core {

// Something attached to a scene object: a renderer, a collider, a camera, a behaviour. It lives
// as long as its object (or until it is destroyed on its own) and is copied with the object.
class Component : public Object {
public:
    [[nodiscard]] SceneObject& sceneObject() const noexcept { return *owner_; }
    [[nodiscard]] Transform& transform() const noexcept;
    [[nodiscard]] Engine& engine() const noexcept;

    // The copy that a copied object carries: the authored state only. Runtime bindings (entity
    // links, subscriptions, tweens) are not copied; a class that holds some copies only the rest.
    [[nodiscard]] virtual std::shared_ptr<Component> Clone() const = 0;

protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}  // the copy belongs to no object yet

private:
    friend class SceneObject;
    friend class World;
    SceneObject* owner_ = nullptr;
};

// A component with the engine's per-frame lifecycle. Order of calls, each at most once where
// said: Awake (once, when its object is first active in the hierarchy, after the object was built
// and injected), OnEnable/OnDisable (whenever "enabled and active in the hierarchy" changes),
// Start (once, in the update phase of the first frame it is enabled, before any Update of that
// frame), FixedUpdate/Update/LateUpdate (every frame while enabled), OnDestroy (once, when it or
// its object is destroyed, if Awake ran). An exception thrown by any of these is logged and the
// engine goes on.
class Behaviour : public Component {
public:
    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    void enabled(bool value);
    // Enabled and on an object active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const noexcept;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Behaviour() = default;
    // Lifecycle state is not copied: the copy wakes and starts on its own.
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

private:
    friend class World;
    friend class SceneObject;
    // Brings Awake/OnEnable/OnDisable up to date with the object's state.
    void Refresh();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;
};

// Clone by copy construction, for components whose whole state is authored.
template <typename Derived, typename Base>
class Copyable : public Base {
public:
    [[nodiscard]] std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
};

}  // namespace Engine::Core
