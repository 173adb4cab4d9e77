/*
 * Flattens an interface and its bases into one method list, walking the bases depth first through
 * module lookups. The entries point into the given interface and module, so both must outlive the
 * list.
 */
#include "tools/proxifier/ProxifierUtils.h"

#include <algorithm>

#include "tools/GeneratorText.h"

namespace Proxifier {

namespace {

void CollectBases(const InterfaceDescription& type, const InterfaceModule& module, std::vector<const InterfaceDescription*>& bases) {
    for (const std::string& baseName : type.inherits) {
        const InterfaceDescription* base = module.Find(baseName);
        if (base == nullptr)
            throw Tools::GeneratorError("[ProxifierGenerator] " + type.FullName() + " extends " + baseName +
                                        ", which no description holds");
        if (std::find(bases.begin(), bases.end(), base) != bases.end()) continue;
        // Recorded before its own bases are visited, which ends cycles and gives the order A, C, B
        // when a type extends A and B and A extends C.
        bases.push_back(base);
        CollectBases(*base, module, bases);
    }
}

}  // namespace

std::vector<MethodOf> ProxifierUtils::GetMethodsIncludingDerivedTypes(const InterfaceDescription& type,
                                                                      const InterfaceModule& module) {
    std::vector<MethodOf> methods;
    for (const MethodDescription& method : type.methods) methods.push_back({&type, &method});
    std::vector<const InterfaceDescription*> bases;
    CollectBases(type, module, bases);
    for (const InterfaceDescription* base : bases) {
        if (base == &type) continue;  // a cycle back to the interface itself
        for (const MethodDescription& method : base->methods) {
            // Compares addresses, not names: methods called Add in two bases both stay, and the
            // generator's validation refuses the pair.
            const bool listed = std::any_of(methods.begin(), methods.end(), [&](const MethodOf& m) { return m.method == &method; });
            if (!listed) methods.push_back({base, &method});
        }
    }
    return methods;
}

}  // namespace Proxifier
