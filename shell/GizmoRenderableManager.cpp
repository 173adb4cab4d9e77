/*
 * Sorts the gizmo drawers once at construction, then calls them in that order on each draw.
 */
#include "shell/GizmoRenderableManager.h"

#include <exception>

namespace ContainerUtil {

// Absent priorities are treated as an empty list.
GizmoRenderableManager::GizmoRenderableManager(std::vector<std::shared_ptr<IGizmoRenderable>> renderables,
                                               std::optional<Priorities> priorities)
    : _renderables(OrderByPriority("GizmoRenderableManager", std::move(renderables), priorities.value_or(Priorities{}))) {}

void GizmoRenderableManager::OnDrawGizmos() {
    for (const auto& renderable : _renderables) {
        try {
            renderable->GizmoRender();
        } catch (...) {
            // typeid on a reference to the drawer yields its concrete type, not the interface. The
            // throw ends the loop, so later drawers are skipped in that pass.
            const auto& drawn = *renderable;
            std::throw_with_nested(Engine::Di::DiException("[GizmoRenderableManager] Error while drawing gizmos of " +
                                                           Engine::Di::TypeName(typeid(drawn))));
        }
    }
}

}  // namespace ContainerUtil
