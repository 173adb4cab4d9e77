#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "shell/PriorityOrder.h"

namespace ContainerUtil {

using Engine::Di::IGizmoRenderable;

// Calls every bound gizmo drawer in priority order when the engine draws gizmos.
class GizmoRenderableManager {
public:
    using Priorities = std::vector<TypePriority<IGizmoRenderable>>;
    using Inject = Engine::Di::Inject<std::vector<std::shared_ptr<IGizmoRenderable>>, std::optional<Priorities>>;

    GizmoRenderableManager(std::vector<std::shared_ptr<IGizmoRenderable>> renderables, std::optional<Priorities> priorities);

    // A drawer's failure is rethrown nested in an error naming the drawer's type.
    void OnDrawGizmos();

private:
    std::vector<std::shared_ptr<IGizmoRenderable>> _renderables;
};

}  // namespace ContainerUtil
