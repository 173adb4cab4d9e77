/*
 * Sorts the bound objects once, at construction, and then calls them in that fixed order on each
 * OnLateFixed.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "shell/PriorityOrder.h"

namespace ContainerUtil {

using Engine::Di::ILateFixed;

// Calls every bound late-fixed object in priority order after each fixed step.
class LateFixedManager {
public:
    using Priorities = std::vector<TypePriority<ILateFixed>>;
    using Inject = Engine::Di::Inject<std::vector<std::shared_ptr<ILateFixed>>, std::optional<Priorities>>;

    // Without bound priorities each object ranks 0 and binding order stands. Priorities 5, none
    // and -1 run as -1, none, 5. Pairs that disagree about one object make construction throw.
    LateFixedManager(std::vector<std::shared_ptr<ILateFixed>> lateFixeds, std::optional<Priorities> priorities)
        : _lateFixeds(OrderByPriority("LateFixedManager", std::move(lateFixeds), priorities.value_or(Priorities{}))) {}

    void OnLateFixed() {
        for (const auto& lateFixed : _lateFixeds) lateFixed->LateFixed();
    }

private:
    std::vector<std::shared_ptr<ILateFixed>> _lateFixeds;
};

}  // namespace ContainerUtil
