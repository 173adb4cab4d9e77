/*
 * Turns interface descriptions into the source text of C# proxy classes, held in memory until
 * ProxifierSerializer writes it out. GenerateProxy first has GetProxiedInfo collect an interface's
 * own and inherited methods, check them with Validate and reduce them to records of plain text.
 * The GetImpl methods then hand those records to ProxifierGeneratorTemplate, and
 * GetProxiedImplBody joins the pieces into one class. The template functions check nothing
 * themselves, so Validate has to run before them. They also have to agree on the field that holds
 * the wrapped object: "_" plus the lowercased name.
 */
#include "tools/proxifier/ProxifierGenerator.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "tools/GeneratorText.h"
#include "tools/proxifier/ProxifierUtils.h"
#include "tools/proxifier/UniversalTypeConverter.h"

namespace Proxifier {

using Tools::CrLf;
using Tools::ScriptExtension;
using Tools::GeneratorError;

// Scratch text for GetImplNameSpaces, which clears it before use and returns a copy, so nothing
// carries over from one proxy to the next.
std::string ProxifierGenerator::Builder;

namespace {

// Locals of a generated method body, which a parameter must not hide.
const std::set<std::string> BodyLocals = {"methodInfo", "args", "resultArg"};

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each char passes through
    // unsigned char first.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

[[noreturn]] void Refuse(const InterfaceDescription& type, const std::string& why) {
    // The exception leaves GenerateProxy as well, so one refused interface means the run over the
    // module returns no files, not even for interfaces already built.
    throw GeneratorError("[ProxifierGenerator] Can't make a proxy of " + type.FullName() + ": " + why);
}

// Gives the text of a generic argument. It ignores arguments of the argument itself, which is
// enough because CheckType refuses such nesting.
std::string PlainName(const TypeDescription& type) {
    if (UniversalTypeConverter::IsUniversalTypeName(type.FullName())) return UniversalTypeConverter::Convert(type.FullName());
    return type.name;
}

// GetParameterTypeName
std::string GetParameterTypeName(const TypeDescription& type) {
    // "System.Int32" becomes "int", while "Game.Card" becomes "Card" and relies on a using line
    // for its namespace.
    if (UniversalTypeConverter::IsUniversalTypeName(type.FullName())) return UniversalTypeConverter::Convert(type.FullName());
    if (type.genericArguments.empty()) return type.name;
    std::vector<std::string> arguments;
    for (const TypeDescription& argument : type.genericArguments) arguments.push_back(PlainName(argument));
    // The part before the backtick is kept: "List`1" with the argument "System.Int32" becomes
    // "List<int>".
    return type.name.substr(0, type.name.find('`')) + "<" + Tools::Join(arguments, ", ") + ">";
}

// GetParameterNameSpaces
void GetParameterNameSpaces(const TypeDescription& type, std::vector<std::string>& nameSpaces) {
    // Keywords such as "int" need no using line. Other types are written by their bare name, so
    // their namespace must be gathered here or the generated class could not resolve them.
    if (UniversalTypeConverter::IsUniversalTypeName(type.FullName())) return;
    nameSpaces.push_back(type.nameSpace);
    for (const TypeDescription& argument : type.genericArguments)
        if (!UniversalTypeConverter::IsUniversalTypeName(argument.FullName())) nameSpaces.push_back(argument.nameSpace);
}

void CheckType(const InterfaceDescription& owner, const TypeDescription& type, const std::string& where) {
    // "List`1" is tested as "List", since a backtick can't be part of a C# name. Without a
    // backtick, find gives npos and substr keeps the whole name.
    const std::string plain = type.name.substr(0, type.name.find('`'));
    if (!Tools::IsIdentifier(plain)) Refuse(owner, where + " has the type name \"" + type.name + "\", which is not a name");
    if (!type.nameSpace.empty() && !Tools::IsNamespace(type.nameSpace))
        Refuse(owner, where + " has the namespace \"" + type.nameSpace + "\", which is not a namespace");
    // Nesting is refused before the recursion, so it goes one level deep: a List of Card passes, a
    // List of List of Card does not. PlainName and GetParameterNameSpaces rely on this limit.
    for (const TypeDescription& argument : type.genericArguments) {
        if (!argument.genericArguments.empty())
            Refuse(owner, where + " has a generic argument that is itself generic (" + argument.name + ")");
        CheckType(owner, argument, where);
    }
}

// What the text could not express, found before anything is built.
void Validate(const InterfaceDescription& type, const std::vector<MethodOf>& methods) {
    // The proxy's name is the interface's name without its first letter, and the template puts the
    // "I" back where it names the interface: "IScore" gives "ScoreProxy : IScore". The minimum of
    // two characters keeps the remainder from being empty.
    if (type.name.size() < 2 || type.name.front() != 'I' || !Tools::IsIdentifier(type.name))
        Refuse(type, "its name must be \"I\" followed by a name");
    if (Tools::IsKeyword(type.name.substr(1))) Refuse(type, "its name without \"I\" is a reserved word");
    // Both sets span the interface and its bases, so a name declared again in a base counts as a
    // repeat.
    std::set<std::string> ordinary;
    std::set<std::string> accessors;
    for (const MethodOf& entry : methods) {
        const MethodDescription& m = *entry.method;
        const std::string where = "the method " + m.name;
        if (m.isGeneric) Refuse(type, where + " is generic");
        CheckType(type, m.returnType, where);
        if (m.isSpecialName) {
            // "get_Total" splits at its first underscore into "get" and "Total". Without an
            // underscore the kind is the whole name and the member is empty, so even a bare "get"
            // is refused.
            const std::size_t underscore = m.name.find('_');
            const std::string kind = m.name.substr(0, underscore);
            const std::string member = underscore == std::string::npos ? std::string() : m.name.substr(underscore + 1);
            if (kind == "set") Refuse(type, "the property " + member + " has a setter");
            if (kind == "add" || kind == "remove") Refuse(type, member + " is an event");
            // GetImplSpecialMethod writes a read-only property, so a getter is the one kind of
            // accessor that can pass.
            if (kind != "get" || member.empty()) Refuse(type, where + " is an accessor of a kind the proxy can't pass on");
            // An indexer's getter takes parameters, and the property text has no place for them.
            if (!m.parameters.empty()) Refuse(type, member + " is an indexer");
            if (member.find('_') != std::string::npos || !Tools::IsIdentifier(member) || Tools::IsKeyword(member))
                Refuse(type, "the property name \"" + member + "\" can't be split from its accessor");
            if (!accessors.insert(member).second) Refuse(type, "two properties are named " + member);
            continue;
        }
        if (!Tools::IsIdentifier(m.name) || Tools::IsKeyword(m.name)) Refuse(type, "\"" + m.name + "\" is not a method name");
        // The generated constructor stores methods in a dictionary under their bare names, and
        // Dictionary.Add throws on a repeated key. Overloads such as Add(int) and Add(string)
        // would collide there, so they are refused.
        if (!ordinary.insert(m.name).second) Refuse(type, "two methods are named " + m.name);
        std::set<std::string> parameterNames;
        for (const ParameterDescription& p : m.parameters) {
            // GetMethodParameters writes just a type and a name, so a ref or out modifier or a
            // default value would vanish from the signature.
            if (p.byRef) Refuse(type, "the parameter " + p.name + " of " + m.name + " is passed by reference");
            if (p.hasDefault) Refuse(type, "the parameter " + p.name + " of " + m.name + " has a default value");
            if (!Tools::IsIdentifier(p.name) || Tools::IsKeyword(p.name))
                Refuse(type, "the parameter \"" + p.name + "\" of " + m.name + " is not a usable name");
            if (BodyLocals.count(p.name) != 0)
                Refuse(type, "the parameter " + p.name + " of " + m.name + " clashes with a local of the proxy's body");
            if (!parameterNames.insert(p.name).second) Refuse(type, m.name + " has two parameters named " + p.name);
            CheckType(type, p.type, "the parameter " + p.name + " of " + m.name);
        }
    }
}

}  // namespace

std::vector<Vo::ProxyFiles> ProxifierGenerator::GenerateProxy(const std::filesystem::path& outputFolder) {
    // Creates missing parent folders too and accepts a folder that already exists. The proxy files
    // themselves are not written here.
    std::filesystem::create_directories(outputFolder);
    std::vector<Vo::ProxyFiles> result;
    for (const InterfaceDescription& type : module_.interfaces)
        if (type.proxy) result.push_back(GenerateProxy(type, outputFolder));
    return result;
}

Vo::ProxyFiles ProxifierGenerator::GenerateProxy(const InterfaceDescription& type, const std::filesystem::path& outputFolder) {
    // Must come first: it validates the interface, and the text below is built from its result.
    const Vo::ProxiedInterfaceInfo info = GetProxiedInfo(type);
    const std::string specialMethods = GetImplSpecialMethodsBody(info);
    const std::string methods = GetImplMethodsBody(info);
    Vo::ProxyFiles files;
    // GetImplFileInfo
    files.InterfaceImplFilePath = std::filesystem::absolute(outputFolder) / (info.Name + "Proxy" + ScriptExtension);
    const std::string nameSpaces = GetImplNameSpaces(info);
    files.InterfaceImplData = ProxifierGeneratorTemplate::GetProxiedImplBody(nameSpaces, info.Name, specialMethods, methods);
    return files;
}

Vo::ProxiedInterfaceInfo ProxifierGenerator::GetProxiedInfo(const InterfaceDescription& type) {
    // The entries point into type and module_. The record returned below copies the text it needs,
    // so it holds no such pointers.
    const std::vector<MethodOf> methods = ProxifierUtils::GetMethodsIncludingDerivedTypes(type, module_);
    Validate(type, methods);
    Vo::ProxiedInterfaceInfo info;
    info.Name = type.name.substr(1);
    // The proxy class sits in its own namespace, so it needs a using line for the interface's
    // namespace to name the interface.
    info.NameSpaces.push_back(type.nameSpace);
    for (const MethodOf& entry : methods) {
        const MethodDescription& m = *entry.method;
        Vo::ProxiedMethodInfo method;
        // Validate has let through just "get_" accessors, so "get_Total" becomes "Total", the
        // property's name.
        method.Name = m.isSpecialName ? m.name.substr(m.name.find('_') + 1) : m.name;
        method.IsSpecial = m.isSpecialName;
        // GetProxiedParameter
        method.ReturnValue = {"", GetParameterTypeName(m.returnType)};
        GetParameterNameSpaces(m.returnType, info.NameSpaces);
        for (const ParameterDescription& p : m.parameters) {
            method.Parameters.push_back({p.name, GetParameterTypeName(p.type)});
            GetParameterNameSpaces(p.type, info.NameSpaces);
        }
        info.MethodInfos.push_back(std::move(method));
    }
    return info;
}

std::string ProxifierGenerator::GetImplNameSpaces(const Vo::ProxiedInterfaceInfo& info) {
    // The class text always needs these, for example System.Reflection for MethodInfo. If a List`1
    // parameter adds System.Collections.Generic again, the later one is dropped below.
    std::vector<std::string> nameSpaces = {"Proxifier", "Proxifier.Impls", "System.Reflection", "System.Collections.Generic"};
    nameSpaces.insert(nameSpaces.end(), info.NameSpaces.begin(), info.NameSpaces.end());
    // ClearNameSpaces: no empty texts, each namespace once at its first place.
    std::vector<std::string> kept;
    for (const std::string& nameSpace : nameSpaces)
        if (!nameSpace.empty() && std::find(kept.begin(), kept.end(), nameSpace) == kept.end()) kept.push_back(nameSpace);
    // GetNameSpacesBody
    Builder.clear();
    // Breaks go between the lines and not after the last, because GetProxiedImplBody adds that one
    // when it joins its pieces.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i != 0) Builder += CrLf;
        Builder += "using " + kept[i] + ";";
    }
    return Builder;
}

// Properties and ordinary methods are separated by IsSpecial, and each group keeps the order of
// MethodInfos: own members before inherited ones.
std::string ProxifierGenerator::GetImplSpecialMethodsBody(const Vo::ProxiedInterfaceInfo& info) {
    std::vector<std::string> lines;
    for (const Vo::ProxiedMethodInfo& method : info.MethodInfos)
        if (method.IsSpecial) lines.push_back(ProxifierGeneratorTemplate::GetImplSpecialMethod(info.Name, method));
    return Tools::Join(lines, CrLf);
}

std::string ProxifierGenerator::GetImplMethodsBody(const Vo::ProxiedInterfaceInfo& info) {
    std::vector<std::string> blocks;
    for (const Vo::ProxiedMethodInfo& method : info.MethodInfos)
        if (!method.IsSpecial) blocks.push_back(ProxifierGeneratorTemplate::GetImplMethodBody(info.Name, method));
    return Tools::Join(blocks, std::string(CrLf) + std::string(CrLf));
}

std::string ProxifierGeneratorTemplate::GetProxiedImplBody(const std::string& nameSpaces, const std::string& name,
                                                           const std::string& specialMethods, const std::string& methods) {
    // "PlayerScore" gives the constructor parameter "playerscore" and the field "_playerscore".
    const std::string n = Lower(name);
    // The generated constructor fills _methods by reflection when a proxy is created. It skips
    // accessors because properties are forwarded without notifying, and its keys must match the
    // names that GetImplMethodBody looks up.
    const std::vector<std::string> lines = {
        Tools::Banner("ProxifierGenerator"),
        nameSpaces,
        "",
        std::string("namespace ") + Namespace,
        "{",
        "\tpublic class " + name + "Proxy : I" + name,
        "\t{",
        "\t\tprivate readonly INotifier _notifier;",
        "\t\tprivate readonly I" + name + " _" + n + ";",
        "\t\tprivate readonly Dictionary<string, MethodInfo> _methods = new Dictionary<string, MethodInfo>();",
        "",
        specialMethods,
        "",
        "\t\tpublic " + name + "Proxy(I" + name + " " + n + ", INotifier notifier)",
        "\t\t{",
        "\t\t\t_notifier = notifier;",
        "\t\t\t_" + n + " = " + n + ";",
        "",
        "\t\t\tvar type = typeof(I" + name + ");",
        "\t\t\tvar methods = type.GetMethodsIncludingDerivedTypes();",
        "\t\t\tforeach(var method in methods)",
        "\t\t\t{",
        "\t\t\t\tif (method.IsSpecialName)",
        "\t\t\t\t\tcontinue;",
        "\t\t\t\t_methods.Add(method.Name, method);",
        "\t\t\t}",
        "\t\t}",
        "\t\t",
        methods,
        "",
        "\t\tprivate void Before(MethodInfo info, object[] args)",
        "\t\t{",
        "\t\t\t_notifier.Before(new MethodMessage(info, args));",
        "\t\t}",
        "",
        "\t\tprivate void After(MethodInfo info, object[] args, object arg)",
        "\t\t{",
        "\t\t\t_notifier.After(new ReturnMessage(info, args, arg));",
        "\t\t}",
        "\t}",
        "}",
    };
    return Tools::Join(lines, CrLf);
}

// For the property Total of IScore the line reads "public int Total => _score.Total;".
std::string ProxifierGeneratorTemplate::GetImplSpecialMethod(const std::string& name, const Vo::ProxiedMethodInfo& method) {
    return "\t\tpublic " + method.ReturnValue.Type + " " + method.Name + " => _" + Lower(name) + "." + method.Name + ";";
}

std::string ProxifierGeneratorTemplate::GetMethodParameters(const Vo::ProxiedMethodInfo& method) {
    std::vector<std::string> parameters;
    for (const Vo::ProxiedParameterInfo& p : method.Parameters) parameters.push_back(p.Type + " " + p.Name);
    return Tools::Join(parameters, ", ");
}

// Serves both the args array and the forwarded call, so the two list the parameters in the same
// order.
std::string ProxifierGeneratorTemplate::GetInvokedMethodParameters(const Vo::ProxiedMethodInfo& method) {
    std::vector<std::string> arguments;
    for (const Vo::ProxiedParameterInfo& p : method.Parameters) arguments.push_back(p.Name);
    return Tools::Join(arguments, ", ");
}

std::string ProxifierGeneratorTemplate::GetInvokeInterfaceMethod(const std::string& name, const Vo::ProxiedMethodInfo& method) {
    const std::string call = "_" + Lower(name) + "." + method.Name + "(" + GetInvokedMethodParameters(method) + ");";
    // A void call has no value to store, so After receives null. System.Void has already become
    // "void" by this point.
    if (method.ReturnValue.Type == "void")
        return Tools::Join({"\t\t\t" + call, "\t\t\tAfter(methodInfo, args, null);"}, CrLf);
    // The result is held in a local because After must run, and see the value, before the method
    // returns.
    return Tools::Join({"\t\t\tvar resultArg = " + call, "\t\t\tAfter(methodInfo, args, resultArg);", "\t\t\treturn resultArg;"}, CrLf);
}

std::string ProxifierGeneratorTemplate::GetImplMethodBody(const std::string& name, const Vo::ProxiedMethodInfo& method) {
    // Before and After receive the same array, but the call passes the parameters themselves, so a
    // notifier that replaces an array element does not change the call's arguments. If the wrapped
    // call throws, After is not reached.
    const std::vector<std::string> lines = {
        "\t\tpublic " + method.ReturnValue.Type + " " + method.Name + "(" + GetMethodParameters(method) + ")",
        "\t\t{",
        "\t\t\tvar methodInfo = _methods[\"" + method.Name + "\"];",
        "\t\t\tvar args = new object[]{" + GetInvokedMethodParameters(method) + "};",
        "\t\t\tBefore(methodInfo, args);",
        GetInvokeInterfaceMethod(name, method),
        "\t\t}",
    };
    return Tools::Join(lines, CrLf);
}

void ProxifierSerializer::Save(const std::vector<Vo::ProxyFiles>& files) {
    // Files are written in list order, which is the module's order when the list comes from
    // GenerateProxy.
    for (const Vo::ProxyFiles& file : files) SaveToFile(file.InterfaceImplFilePath, file.InterfaceImplData);
}

void ProxifierSerializer::SaveToFile(const std::filesystem::path& file, const std::string& text) { Tools::SaveFile(file, text); }

}  // namespace Proxifier
