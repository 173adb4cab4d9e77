/*
 * Builds interface descriptions from parsed JSON and splits full type names into namespace and
 * name. ParseInterfaces walks from interfaces to methods to parameters and lengthens a place text
 * on the way, so that an error can say where it arose. Text, Flag and Array check the kind of each
 * value they fetch, and ParseType follows nested type arguments. The first fault throws
 * std::runtime_error, so a caller gets the whole list or nothing. Keys that are not looked up are
 * ignored without a message.
 */
#include "tools/proxifier/InterfaceDescription.h"

#include <stdexcept>

namespace Proxifier {

namespace {

// A missing key and a value of another kind give the same error. An empty text passes.
std::string Text(const nlohmann::json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) throw std::runtime_error(where + ": \"" + key + "\" must be a text");
    return it->get<std::string>();
}

// A missing key counts as false, but a key that is present with null is refused.
bool Flag(const nlohmann::json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) throw std::runtime_error(where + ": \"" + key + "\" must be true or false");
    return it->get<bool>();
}

// Returns a reference, so the fallback for a missing key has to be static: a local array would be
// gone before the caller's loop began. Otherwise the reference points into object, which must
// outlive its use.
const nlohmann::json& Array(const nlohmann::json& object, const char* key, const std::string& where) {
    static const nlohmann::json Empty = nlohmann::json::array();
    const auto it = object.find(key);
    if (it == object.end()) return Empty;
    if (!it->is_array()) throw std::runtime_error(where + ": \"" + key + "\" must be a list");
    return *it;
}

// A type without arguments may be a plain string; the object form calls this again for each
// argument, to any depth. {"type": "System.Collections.Generic.List", "arguments":
// ["System.Int32"]} gives the name List with one argument named Int32.
TypeDescription ParseType(const nlohmann::json& json, const std::string& where) {
    if (json.is_string()) return TypeFromFullName(json.get<std::string>());
    if (!json.is_object()) throw std::runtime_error(where + ": a type is a full name or {\"type\", \"arguments\"}");
    TypeDescription type = TypeFromFullName(Text(json, "type", where));
    for (const nlohmann::json& argument : Array(json, "arguments", where))
        type.genericArguments.push_back(ParseType(argument, where));
    return type;
}

}  // namespace

TypeDescription TypeFromFullName(const std::string& fullName) {
    TypeDescription type;
    // The last dot divides the text: "Ecs.Game.Uid" gives "Ecs.Game" and "Uid". Brackets are not
    // understood, so "List<System.Int32>" would be cut inside them; generic arguments have to come
    // through the object form in ParseType.
    const std::size_t dot = fullName.rfind('.');
    if (dot == std::string::npos) {
        type.name = fullName;
    } else {
        type.nameSpace = fullName.substr(0, dot);
        type.name = fullName.substr(dot + 1);
    }
    return type;
}

// Names are compared whole, and the first match wins if two are equal. The pointer refers to an
// element of interfaces and holds only while that element stays in place; null means no match.
const InterfaceDescription* InterfaceModule::Find(const std::string& fullName) const {
    for (const InterfaceDescription& description : interfaces)
        if (description.FullName() == fullName) return &description;
    return nullptr;
}

std::vector<InterfaceDescription> ParseInterfaces(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("the description is not an object");
    std::vector<InterfaceDescription> result;
    for (const nlohmann::json& item : Array(json, "interfaces", "the description")) {
        if (!item.is_object()) throw std::runtime_error("an interface is not an object");
        InterfaceDescription description;
        description.name = Text(item, "name", "an interface");
        // The name is read first because every later message about this interface is built on it;
        // a method extends it to the form "interface IShop.Buy".
        const std::string where = "interface " + description.name;
        if (item.contains("namespace")) description.nameSpace = Text(item, "namespace", where);
        description.proxy = Flag(item, "proxy", where);
        for (const nlohmann::json& base : Array(item, "inherits", where)) {
            if (!base.is_string()) throw std::runtime_error(where + ": \"inherits\" holds full names");
            description.inherits.push_back(base.get<std::string>());
        }
        for (const nlohmann::json& m : Array(item, "methods", where)) {
            if (!m.is_object()) throw std::runtime_error(where + ": a method is not an object");
            MethodDescription method;
            method.name = Text(m, "name", where);
            const std::string at = where + "." + method.name;
            method.isSpecialName = Flag(m, "special", at);
            method.isGeneric = Flag(m, "generic", at);
            // A method without "returns" gets the same description as one that spells out
            // System.Void, so later code has one case to handle.
            method.returnType = m.contains("returns") ? ParseType(m.at("returns"), at) : TypeFromFullName("System.Void");
            for (const nlohmann::json& p : Array(m, "parameters", at)) {
                if (!p.is_object()) throw std::runtime_error(at + ": a parameter is not an object");
                ParameterDescription parameter;
                if (p.contains("name")) parameter.name = Text(p, "name", at);
                // Checked by hand because at() would throw the JSON library's own exception, which
                // is no std::runtime_error and wouldn't name the method.
                if (!p.contains("type")) throw std::runtime_error(at + ": a parameter needs a \"type\"");
                parameter.type = ParseType(p.at("type"), at);
                parameter.byRef = Flag(p, "byRef", at);
                // Only the presence of the key is kept, not the value, so "default": null counts
                // as having a default.
                parameter.hasDefault = p.contains("default");
                method.parameters.push_back(std::move(parameter));
            }
            description.methods.push_back(std::move(method));
        }
        result.push_back(std::move(description));
    }
    return result;
}

}  // namespace Proxifier
