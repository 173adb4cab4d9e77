#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"

namespace ContainerUtil {

// Calls InjectFrom on every IInjectable component of root and of its descendants, inactive ones
// included: the object first, then its children depth first in sibling order.
void InjectGameObject(Engine::Di::DiContainer& container, Engine::Core::SceneObject& root);

// Builds the named object template as Engine::Instantiate does, with the container injecting into
// its components before any of them wakes.
Engine::Core::SceneObject& InstantiateInjected(Engine::Core::Engine& engine, Engine::Di::DiContainer& container,
                                               std::string_view templateName,
                                               const Engine::Core::Vector3& position = Engine::Core::Vectors::Zero,
                                               const Engine::Core::Quaternion& rotation = Engine::Core::Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                               Engine::Core::Transform* parent = nullptr);

// A new T on a new object of that name in the scene being built (else the active scene), injected
// before it wakes: the source of a binding "on a new scene object". The scene owns the object;
// the result only keeps the component's memory alive. When injection fails the object is
// destroyed and the error leaves here.
template <class T>
std::shared_ptr<T> NewComponentOnNewObject(Engine::Core::Engine& engine, Engine::Di::DiContainer& container,
                                           std::string name) {
    Engine::Core::SceneObject& object = engine.CreateObject(std::move(name));
    // Asleep until injected: an inactive object's behaviours do not wake.
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    try {
        InjectGameObject(container, object);
    } catch (...) {
        engine.Destroy(object);
        throw;
    }
    object.SetActive(true);
    return std::static_pointer_cast<T>(component.shared_from_this());
}

}  // namespace ContainerUtil
