#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/proxifier/InterfaceDescription.h"
#include "tools/proxifier/ProxifierVo.h"

namespace Proxifier {

// Writes the text of the call-notifying proxy of every interface that carries the proxy marker:
// a class of the scripts that implements the interface, forwards each call to the wrapped
// implementation and tells a notifier before and after each ordinary method. The text uses CR LF
// line breaks and tabs. Descriptions the text could not express are refused with
// Tools::GeneratorError. One text builder serves every run: one caller at a time.
class ProxifierGenerator {
public:
    explicit ProxifierGenerator(InterfaceModule module) : module_(std::move(module)) {}

    // Every marked interface of the module, in order; makes the folder when it is missing.
    [[nodiscard]] std::vector<Vo::ProxyFiles> GenerateProxy(const std::filesystem::path& outputFolder);
    [[nodiscard]] Vo::ProxyFiles GenerateProxy(const InterfaceDescription& type, const std::filesystem::path& outputFolder);

    [[nodiscard]] const InterfaceModule& Module() const noexcept { return module_; }

private:
    [[nodiscard]] Vo::ProxiedInterfaceInfo GetProxiedInfo(const InterfaceDescription& type);
    [[nodiscard]] std::string GetImplNameSpaces(const Vo::ProxiedInterfaceInfo& info);
    [[nodiscard]] std::string GetImplSpecialMethodsBody(const Vo::ProxiedInterfaceInfo& info);
    [[nodiscard]] std::string GetImplMethodsBody(const Vo::ProxiedInterfaceInfo& info);

    static std::string Builder;
    InterfaceModule module_;
};

// The fixed pieces of a proxy's text.
class ProxifierGeneratorTemplate {
public:
    ProxifierGeneratorTemplate() = delete;

    static constexpr const char* Namespace = "Proxies";

    [[nodiscard]] static std::string GetProxiedImplBody(const std::string& nameSpaces, const std::string& name,
                                                        const std::string& specialMethods, const std::string& methods);
    [[nodiscard]] static std::string GetImplSpecialMethod(const std::string& name, const Vo::ProxiedMethodInfo& method);
    [[nodiscard]] static std::string GetImplMethodBody(const std::string& name, const Vo::ProxiedMethodInfo& method);
    [[nodiscard]] static std::string GetMethodParameters(const Vo::ProxiedMethodInfo& method);
    [[nodiscard]] static std::string GetInvokedMethodParameters(const Vo::ProxiedMethodInfo& method);
    [[nodiscard]] static std::string GetInvokeInterfaceMethod(const std::string& name, const Vo::ProxiedMethodInfo& method);
};

// Writes generated files, each whole over an older one; a failure stops at that file and the files
// written before it stay.
class ProxifierSerializer {
public:
    ProxifierSerializer() = delete;
    static void Save(const std::vector<Vo::ProxyFiles>& files);
    static void SaveToFile(const std::filesystem::path& file, const std::string& text);
};

}  // namespace Proxifier
