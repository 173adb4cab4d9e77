#include "tools/automation/DependencyInjector.h"

#include <malloc.h>

#include <unordered_set>

namespace Plugins::UITest {

std::unordered_map<std::type_index, DependencyInjector::Component>& DependencyInjector::components() {
    static std::unordered_map<std::type_index, Component> components;
    return components;
}

std::unordered_map<std::type_index, std::vector<InjectAttribute::FieldInfo>>& DependencyInjector::cachedFields() {
    static std::unordered_map<std::type_index, std::vector<InjectAttribute::FieldInfo>> fields;
    return fields;
}

void DependencyInjector::Cyclic(const std::string& typeName) {
    throw std::logic_error("Cyclic dependency detected in " + typeName);
}

void DependencyInjector::ClearCache() {
    // Taken out first, so that a Dispose that asks the injector for something sees it empty.
    auto cached = std::move(components());
    components().clear();
    cachedFields().clear();
    std::unordered_set<Engine::Rx::IDisposable*> disposed;
    for (auto& [type, component] : cached)
        if (component.instance && component.disposable && disposed.insert(component.disposable).second)
            component.disposable->Dispose();
    cached.clear();
    // Hands the freed memory back to the system now, as a scenario's end should leave no growth.
    malloc_trim(0);
}

}  // namespace Plugins::UITest
