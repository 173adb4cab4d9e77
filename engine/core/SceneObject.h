#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine::Core {

// A named thing in a scene: active flag, layer, transform and components. Created and destroyed
// through the world (Engine::CreateObject, Instantiate, Destroy); owned by it. Main thread only.
class SceneObject final : public Object {
public:
    SceneObject(const SceneObject&) = delete;  // copies are made with Engine::Instantiate

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    [[nodiscard]] bool activeSelf() const noexcept { return active_; }
    [[nodiscard]] bool activeInHierarchy() const noexcept;
    void SetActive(bool value);
    // A layer index 0..31 (see LayerMask.h); colliders are hit according to their object's layer.
    [[nodiscard]] int layer() const noexcept { return layer_; }
    void layer(int value);
    [[nodiscard]] Transform& transform() const noexcept { return *transform_; }
    [[nodiscard]] Scene scene() const noexcept;
    [[nodiscard]] int sceneHandle() const noexcept { return sceneHandle_; }
    [[nodiscard]] World& world() const noexcept { return *world_; }
    [[nodiscard]] Engine& engine() const noexcept;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a component type");
        static_assert(!std::is_same_v<T, Transform>, "every scene object has its one transform already");
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Adds a component made elsewhere (a copy, a template's part). It must belong to no object.
    Component& AddComponent(std::shared_ptr<Component> component);

    template <typename T>
    [[nodiscard]] T* GetComponent() const noexcept {
        if constexpr (std::is_base_of_v<T, Transform>) return transform_.get();
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->isDestroyed()) return typed;
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->isDestroyed()) found.push_back(typed);
        return found;
    }
    // This object first, then its descendants depth first in sibling order.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (int i = 0; i < transform_->childCount(); ++i)
            if (auto* found = transform_->GetChild(i)->sceneObject().GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Transform* t = transform_.get(); t; t = t->parent())
            if (auto* found = t->sceneObject().GetComponent<T>()) return found;
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& components() const noexcept { return components_; }

private:
    friend class World;
    friend class Transform;
    SceneObject(World& world, std::string name, int sceneHandle);
    void Attach(std::shared_ptr<Component> component);
    // Brings every behaviour below this object up to date after an activation change.
    void RefreshBehaviours();

    World* world_;
    std::string name_;
    bool active_ = true;
    int layer_ = 0;
    int sceneHandle_;
    std::shared_ptr<Transform> transform_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace Engine::Core
