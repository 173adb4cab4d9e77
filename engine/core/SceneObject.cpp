/*
 * Carries the active flag, the layer and the component list of one object, and passes activation
 * changes on to behaviours. SetActive and Transform::SetParent both end in RefreshBehaviours,
 * which goes down the transform tree; Attach refreshes just the one new component.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace Engine::Core {

SceneObject::SceneObject(World& world, std::string name, int sceneHandle)
    : world_(&world), name_(std::move(name)), sceneHandle_(sceneHandle) {}

bool SceneObject::activeInHierarchy() const noexcept {
    // The object's own flag counts too, as the walk starts at its own transform; one inactive
    // ancestor is enough for false.
    for (const Transform* t = transform_.get(); t; t = t->parent())
        if (!t->sceneObject().active_) return false;
    return true;
}

void SceneObject::SetActive(bool value) {
    // Setting the same value again triggers no refresh.
    if (active_ == value) return;
    active_ = value;
    RefreshBehaviours();
}

void SceneObject::layer(int value) {
    if (value < 0 || value >= LayerMask::LayerCount)
        throw std::out_of_range("[SceneObject] Layer " + std::to_string(value) + " of " + name_ + " is not 0 to 31");
    layer_ = value;
}

Scene SceneObject::scene() const noexcept { return Scene(&engine().scenes(), sceneHandle_); }

Engine& SceneObject::engine() const noexcept { return world_->engine(); }

Component& SceneObject::AddComponent(std::shared_ptr<Component> component) {
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    if (!component) throw std::invalid_argument("[SceneObject] Can't add a null component to " + name_);
    if (component->owner_) throw std::invalid_argument("[SceneObject] The component added to " + name_ + " belongs to another object");
    // Owner and list are set before Refresh, so a lifecycle call made there already finds the
    // component on this object.
    component->owner_ = this;
    components_.push_back(component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
        world_->Register(*behaviour);
        behaviour->Refresh();
    }
}

void SceneObject::RefreshBehaviours() {
    // Copies: a lifecycle call may add components or children.
    const auto components = components_;
    for (const auto& c : components)
        if (auto* behaviour = dynamic_cast<Behaviour*>(c.get())) behaviour->Refresh();
    // Shared pointers keep the children alive even if a sibling's lifecycle call destroys them or
    // changes the child list.
    std::vector<std::shared_ptr<SceneObject>> children;
    for (int i = 0; i < transform_->childCount(); ++i)
        children.push_back(std::static_pointer_cast<SceneObject>(transform_->GetChild(i)->sceneObject().shared_from_this()));
    for (const auto& child : children) child->RefreshBehaviours();
}

}  // namespace Engine::Core
