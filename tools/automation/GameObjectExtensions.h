#pragma once

#include <string_view>

namespace Engine::Core {
class SceneObject;
class World;
}  // namespace Engine::Core

namespace Plugins::UITest::Utils {

struct GameObjectExtensions {
    // The object carries an entity link that holds an entity.
    [[nodiscard]] static bool HasEntityLink(const Engine::Core::SceneObject& object);
    // The object at the name or "a/b/c" path as the engine finds it, but inactive objects too, so
    // that a check can tell a missing object from a hidden one. An active match is preferred.
    [[nodiscard]] static Engine::Core::SceneObject* FindIncludingInactive(const Engine::Core::World& world,
                                                                          std::string_view path);
};

}  // namespace Plugins::UITest::Utils
