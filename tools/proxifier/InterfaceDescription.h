#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The interfaces the proxy generator reads, as our own description files give them (C++ has no
// reflection to list a program's interfaces). A file is one "module": its interfaces in order.
//
//   {"interfaces": [{"name": "IScore", "namespace": "Game.Services", "proxy": true, "inherits": [],
//     "methods": [{"name": "Add", "returns": "System.Int32",
//                  "parameters": [{"name": "points", "type": "System.Int32"}]},
//                 {"name": "get_Total", "special": true, "returns": "System.Int32"}]}]}
//
// A type is its full name, or {"type": "System.Collections.Generic.List`1", "arguments": [...]}.
// "byRef", "default" (a parameter's default value) and "generic" (a generic method) describe what
// the generator refuses.
namespace Proxifier {

struct TypeDescription {
    std::string name;       // plain name, "List`1"
    std::string nameSpace;  // "System.Collections.Generic"; empty for none
    std::vector<TypeDescription> genericArguments;

    [[nodiscard]] std::string FullName() const { return nameSpace.empty() ? name : nameSpace + "." + name; }
};

struct ParameterDescription {
    std::string name;
    TypeDescription type;
    bool byRef = false;
    bool hasDefault = false;
};

struct MethodDescription {
    std::string name;
    bool isSpecialName = false;
    bool isGeneric = false;
    TypeDescription returnType;
    std::vector<ParameterDescription> parameters;
};

struct InterfaceDescription {
    std::string name;
    std::string nameSpace;
    bool proxy = false;                 // carries the proxy marker itself
    std::vector<std::string> inherits;  // full names of the interfaces it extends directly
    std::vector<MethodDescription> methods;

    [[nodiscard]] std::string FullName() const { return nameSpace.empty() ? name : nameSpace + "." + name; }
};

// Every interface of the loaded description files, in file order then in each file's order.
struct InterfaceModule {
    std::vector<InterfaceDescription> interfaces;

    [[nodiscard]] const InterfaceDescription* Find(const std::string& fullName) const;
};

// Reads one description file's JSON; a malformed one throws std::runtime_error naming what is wrong.
[[nodiscard]] std::vector<InterfaceDescription> ParseInterfaces(const nlohmann::json& json);
// The type of a full name such as "Game.Card"; the plain name is what follows the last ".".
[[nodiscard]] TypeDescription TypeFromFullName(const std::string& fullName);

}  // namespace Proxifier
