#pragma once

#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/SignalTypeInfo.h"

namespace Analytics {

// The analytic signal types of the running game scene: every declared type that carries the
// analytics marker, from the container and its parents, each once. One list serves every sink of
// the process; the sinks empty it when they are disposed, so the next scene collects it anew.
class SignalTypesGetter {
public:
    SignalTypesGetter() = delete;

    // Adds what the container declares that is not listed yet, then gives the shared list.
    static std::vector<const Engine::Di::SignalTypeInfo*>& GetSignalTypes(Engine::Di::DiContainer& container);
    static void Clear();
    [[nodiscard]] static std::vector<const Engine::Di::SignalTypeInfo*>& SignalTypes();
};

}  // namespace Analytics
