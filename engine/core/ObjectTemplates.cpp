/*
 * Finds a template's builder by name; the reference returned is to the map's own entry, not a
 * copy.
 */
#include "engine/core/ObjectTemplates.h"

#include <stdexcept>

namespace Engine::Core {

const ObjectTemplates::Builder& ObjectTemplates::Get(std::string_view name) const {
    auto it = builders_.find(name);
    if (it == builders_.end()) throw std::out_of_range("[ObjectTemplates] No template named " + std::string(name));
    return it->second;
}

}  // namespace Engine::Core
