#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The records the proxy generator fills from an interface's description.
namespace Proxifier::Vo {

struct ProxiedParameterInfo {
    std::string Name;  // empty for a result
    std::string Type;  // the type text
};

struct ProxiedMethodInfo {
    std::string Name;
    bool IsSpecial = false;  // a property accessor
    ProxiedParameterInfo ReturnValue;
    std::vector<ProxiedParameterInfo> Parameters;
};

struct ProxiedInterfaceInfo {
    std::string Name;  // the interface's name without its leading "I"
    std::vector<ProxiedMethodInfo> MethodInfos;
    std::vector<std::string> NameSpaces;  // for the using lines; may hold empty texts and repeats
};

struct ProxyFiles {
    std::filesystem::path InterfaceImplFilePath;
    std::string InterfaceImplData;
};

}  // namespace Proxifier::Vo
