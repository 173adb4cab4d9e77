/*
 * Tells a check whether an object is linked to an entity, and which object, hidden or not, stands
 * at a path.
 */
#include "tools/automation/GameObjectExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "presentation/views/EntityLink.h"

namespace Plugins::UITest::Utils {

bool GameObjectExtensions::HasEntityLink(const Engine::Core::SceneObject& object) {
    const auto* link = object.GetComponent<Ecs::Views::EntityLink>();
    return link && link->entity();
}

Engine::Core::SceneObject* GameObjectExtensions::FindIncludingInactive(const Engine::Core::World& world,
                                                                       std::string_view path) {
    // Searching active objects first keeps an inactive namesake from being returned instead.
    if (Engine::Core::SceneObject* active = world.Find(path)) return active;
    return world.Find(path, true);
}

}  // namespace Plugins::UITest::Utils
