/*
 * Holds the two tables behind the substitution templates, one of instances and one of
 * implementation types, both keyed by contract type.
 */
#include "shell/ResourceSubstitute.h"

namespace ContainerUtil {

// A function-local static is built on first use, so registration works even during static
// initialisation.
std::unordered_map<std::type_index, std::any>& ResourceSubstitute::Data() {
    static std::unordered_map<std::type_index, std::any> data;
    return data;
}

std::unordered_map<std::type_index, ResourceSubstitute::TypeEntry>& ResourceSubstitute::Types() {
    static std::unordered_map<std::type_index, TypeEntry> types;
    return types;
}

void ResourceSubstitute::Clear() {
    Data().clear();
    Types().clear();
}

void ResourceSubstitute::Duplicate(const std::string& contract) {
    throw Engine::Di::DiException("[ResourceSubstitute] A substitute for " + contract + " is already registered");
}

void ResourceSubstitute::BindFromSubstitutions(Engine::Di::DiContainer& container,
                                               const std::vector<SubstitutableInstance>& instances) {
    // The table is consulted here, not when the instance was wrapped, so later registrations still
    // count.
    for (const auto& instance : instances) instance.bind(container);
}

}  // namespace ContainerUtil
