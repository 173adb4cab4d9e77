#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine::Ui::ExecuteEvents {

// Whether the object carries an active, enabled component that handles H.
template <class H>
[[nodiscard]] bool CanHandle(const Core::SceneObject& object) {
    for (const auto& c : object.components()) {
        auto* behaviour = dynamic_cast<Core::Behaviour*>(c.get());
        if (behaviour && dynamic_cast<H*>(c.get()) && behaviour->isActiveAndEnabled()) return true;
    }
    return false;
}

// Runs call on every active, enabled component of the object that handles H, in component
// order; false when there was none.
template <class H, class F>
bool Execute(Core::SceneObject& object, F&& call) {
    const auto components = object.components();  // a handler may add components
    bool handled = false;
    for (const auto& c : components) {
        auto* behaviour = dynamic_cast<Core::Behaviour*>(c.get());
        auto* handler = dynamic_cast<H*>(c.get());
        if (!behaviour || !handler || !behaviour->isActiveAndEnabled()) continue;
        handled = true;
        call(*handler);
    }
    return handled;
}

// The object itself or its nearest ancestor that handles H: where an event bubbles to.
template <class H>
[[nodiscard]] Core::SceneObject* GetEventHandler(Core::SceneObject* object) {
    for (Core::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(t->sceneObject())) return &t->sceneObject();
    return nullptr;
}

}  // namespace Engine::Ui::ExecuteEvents
