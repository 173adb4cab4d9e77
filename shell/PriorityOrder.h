#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/DiException.h"
#include "engine/di/TypeName.h"

namespace ContainerUtil {

// A priority for every object of type T or of a type derived from it.
template <class I>
struct TypePriority {
    std::string typeName;
    std::function<bool(const I&)> matches;
    int priority = 0;

    template <class T>
    static TypePriority Of(int priority) {
        return TypePriority{Engine::Di::TypeNameOf<T>(), [](const I& item) { return dynamic_cast<const T*>(&item) != nullptr; },
                            priority};
    }
};

// The objects sorted by priority (lower first), ties in the order given. An object matched by
// no pair has priority 0; pairs that match one object must agree.
template <class I>
std::vector<std::shared_ptr<I>> OrderByPriority(const std::string& owner, std::vector<std::shared_ptr<I>> items,
                                                const std::vector<TypePriority<I>>& priorities) {
    std::vector<std::pair<int, std::shared_ptr<I>>> ranked;
    for (auto& item : items) {
        std::optional<int> priority;
        for (const auto& pair : priorities) {
            if (!pair.matches(*item)) continue;
            if (priority && *priority != pair.priority)
                throw Engine::Di::DiException("[" + owner + "] Priorities of " + Engine::Di::TypeName(typeid(*item)) +
                                              " disagree");
            priority = pair.priority;
        }
        ranked.emplace_back(priority.value_or(0), std::move(item));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<I>> result;
    for (auto& r : ranked) result.push_back(std::move(r.second));
    return result;
}

}  // namespace ContainerUtil
