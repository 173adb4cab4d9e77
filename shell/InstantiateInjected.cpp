/*
 * Hands container-resolved collaborators to components that already exist, by walking an object
 * tree recursively. Template instantiation passes that walk to the engine as a callback on the new
 * root object.
 */
#include "shell/InstantiateInjected.h"

#include <vector>

#include "shell/IInjectable.h"

namespace ContainerUtil {

void InjectGameObject(Engine::Di::DiContainer& container, Engine::Core::SceneObject& root) {
    // Copies, so that an injection method that adds components or children does not upset the walk.
    const auto components = root.components();
    // The copy still lists a component that an earlier injection method destroyed, hence the
    // isDestroyed check.
    for (const auto& component : components)
        if (auto* injectable = dynamic_cast<IInjectable*>(component.get()); injectable && !component->isDestroyed())
            injectable->InjectFrom(container);
    // Listed after this object's own injections, so children those added are walked too; ones
    // added during the loop below are not.
    std::vector<Engine::Core::SceneObject*> children;
    for (int i = 0; i < root.transform().childCount(); ++i) children.push_back(&root.transform().GetChild(i)->sceneObject());
    for (auto* child : children) InjectGameObject(container, *child);
}

Engine::Core::SceneObject& InstantiateInjected(Engine::Core::Engine& engine, Engine::Di::DiContainer& container,
                                               std::string_view templateName, const Engine::Core::Vector3& position,
                                               const Engine::Core::Quaternion& rotation,
                                               Engine::Core::Transform* parent) {
    return engine.Instantiate(templateName, position, rotation, parent,
                              [&container](Engine::Core::SceneObject& root) { InjectGameObject(container, root); });
}

}  // namespace ContainerUtil
