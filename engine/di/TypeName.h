#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine::Di {

// Readable names for error messages and for the signal hook; the compiler's mangled names are not.
[[nodiscard]] std::string TypeName(const std::type_info& type);

// The name without its namespaces ("Shell::Signals::SignalGameStart" gives "SignalGameStart");
// namespaces inside template arguments are kept.
[[nodiscard]] std::string ShortTypeName(std::string_view fullName);

template <class T>
[[nodiscard]] const std::string& TypeNameOf() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

}  // namespace Engine::Di
