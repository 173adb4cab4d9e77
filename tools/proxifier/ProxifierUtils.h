#pragma once

#include <vector>

#include "tools/proxifier/InterfaceDescription.h"

namespace Proxifier {

// One method of an interface or of one of its bases.
struct MethodOf {
    const InterfaceDescription* declaringType = nullptr;
    const MethodDescription* method = nullptr;
};

class ProxifierUtils {
public:
    ProxifierUtils() = delete;

    // The interface's own methods, then, for each interface it extends (directly or further up, in
    // listing order, each once), that interface's methods not listed yet. A base that no description
    // holds throws Tools::GeneratorError.
    [[nodiscard]] static std::vector<MethodOf> GetMethodsIncludingDerivedTypes(const InterfaceDescription& type,
                                                                               const InterfaceModule& module);
};

}  // namespace Proxifier
