/*
 * Maps full names of basic system types to C# keywords by searching one fixed table, which the
 * test and the conversion share so that they can't disagree.
 */
#include "tools/proxifier/UniversalTypeConverter.h"

#include <stdexcept>

namespace Proxifier {

// Built on the first call and kept for the whole run. The views point at string literals, so they
// stay valid.
const std::vector<std::pair<std::string_view, std::string_view>>& UniversalTypeConverter::UniversalTypes() {
    static const std::vector<std::pair<std::string_view, std::string_view>> Table = {
        {"System.SByte", "sbyte"},  {"System.Byte", "byte"},     {"System.Int16", "short"},  {"System.UInt16", "ushort"},
        {"System.Int32", "int"},    {"System.UInt32", "uint"},   {"System.Int64", "long"},   {"System.UInt64", "ulong"},
        {"System.Single", "float"}, {"System.Double", "double"}, {"System.Boolean", "bool"}, {"System.Char", "char"},
        {"System.String", "string"}, {"System.Object", "object"}, {"System.Void", "void"},
    };
    return Table;
}

bool UniversalTypeConverter::IsUniversalTypeName(std::string_view fullName) {
    // The match is exact and case-sensitive: "System.Int32" is found, "Int32" is not.
    for (const auto& [name, keyword] : UniversalTypes())
        if (name == fullName) return true;
    return false;
}

std::string UniversalTypeConverter::Convert(std::string_view fullName) {
    for (const auto& [name, keyword] : UniversalTypes())
        if (name == fullName) return std::string(keyword);
    throw std::out_of_range("[UniversalTypeConverter] Not a universal type: " + std::string(fullName));
}

}  // namespace Proxifier
