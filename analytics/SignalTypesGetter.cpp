/*
 * Gathers the declared analytic signal types into one process-wide list, which grows across calls
 * until Clear empties it.
 */
#include "analytics/SignalTypesGetter.h"

#include <algorithm>

namespace Analytics {

std::vector<const Engine::Di::SignalTypeInfo*>& SignalTypesGetter::SignalTypes() {
    static std::vector<const Engine::Di::SignalTypeInfo*> types;
    return types;
}

// Returns the shared list itself, so a later call or Clear changes what the caller holds. Types
// are compared by descriptor address.
std::vector<const Engine::Di::SignalTypeInfo*>& SignalTypesGetter::GetSignalTypes(Engine::Di::DiContainer& container) {
    auto& types = SignalTypes();
    for (const Engine::Di::SignalDeclarationInfo& declaration : container.Bus().Declarations()) {
        const Engine::Di::SignalTypeInfo* type = declaration.type;
        if (type == nullptr || type->isInterface || !type->isAnalytic) continue;
        if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
    return types;
}

void SignalTypesGetter::Clear() { SignalTypes().clear(); }

}  // namespace Analytics
