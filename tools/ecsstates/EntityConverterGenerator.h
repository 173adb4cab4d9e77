#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Writes, for one context of the entity model, the scripts' state class that holds copies of an
// entity's serializable components, the converter between entity and state, and the converter
// service for whole lists. The texts use CR LF line breaks and tabs. One text builder serves
// every step: one caller at a time.
namespace QarEcsStates {

// A component type as the description file gives it (no reflection reads the marker here).
struct ComponentType {
    std::string nameSpace;
    bool serializable = false;
};

namespace Vo {

struct ComponentData {
    std::string Name;  // the short name, "Uid"
    [[nodiscard]] std::string FullName() const { return Name + "Component"; }
};

struct ContextData {
    std::string Name;  // "Game"
    std::vector<std::string> NameSpaces;
    std::vector<ComponentData> Components;
    [[nodiscard]] std::string FullName() const { return Name + "Context"; }
};

struct ContextFiles {
    std::filesystem::path StateFileInfo;
    std::string StateFile;
    std::filesystem::path SerializerFileInfo;
    std::string SerializerFile;
    std::filesystem::path SerializerServiceFileInfo;
    std::string SerializerServiceFile;
};

}  // namespace Vo

class EntityConverterGenerator {
public:
    // Refuses (Tools::GeneratorError, nothing built) lists of unequal length, names that are not
    // names, and a kept component without a namespace, which the using lines could not name.
    [[nodiscard]] Vo::ContextFiles GenerateConverter(const std::filesystem::path& outputFolder, const std::string& contextName,
                                                     const std::vector<std::string>& componentsName,
                                                     const std::vector<ComponentType>& componentsType);

private:
    [[nodiscard]] Vo::ContextFiles GetContextFiles(const std::filesystem::path& outputFolder, const Vo::ContextData& context);
    [[nodiscard]] std::string GetNameSpacesBody(const Vo::ContextData& context);
    [[nodiscard]] std::string GetStateProperties(const Vo::ContextData& context);
    [[nodiscard]] std::string GetStateConverterMethodBody(const Vo::ContextData& context);
    [[nodiscard]] std::string GetEntityConverterMethodBody(const Vo::ContextData& context);
    // One piece per kept component, joined by line breaks, through the shared builder.
    template <class F>
    [[nodiscard]] std::string PerComponent(const Vo::ContextData& context, F piece);

    static std::string Builder;
};

// The fixed pieces of the three texts.
class EntityConverterGeneratorTemplates {
public:
    EntityConverterGeneratorTemplates() = delete;

    // The namespace of the entity-component-system framework, named in the converter's using line.
    static constexpr const char* EcsNamespace = "Engine.Ecs";

    [[nodiscard]] static std::string GetEntityState(const std::string& nameSpaces, const std::string& context,
                                                    const std::string& properties);
    [[nodiscard]] static std::string GetConverter(const std::string& nameSpaces, const std::string& context,
                                                  const std::string& copies, const std::string& adds);
    [[nodiscard]] static std::string GetConverterService(const std::string& context);
    [[nodiscard]] static std::string GetStateProperty(const std::string& component);
    [[nodiscard]] static std::string GetComponent(const std::string& context, const std::string& component);
    [[nodiscard]] static std::string GetAddComponent(const std::string& context, const std::string& component);
};

// Writes the state, converter and service texts in that order, each whole over an older file.
class EntityConverterFileService {
public:
    EntityConverterFileService() = delete;
    static void Save(const Vo::ContextFiles& files);
};

// A context's description file: {"context": "Game", "components": [{"name": "Uid",
// "namespace": "Ecs.Game.Components", "serializable": true}, ...]}; malformed ones throw
// std::runtime_error.
struct ContextDescription {
    std::string context;
    std::vector<std::string> names;
    std::vector<ComponentType> types;
};
[[nodiscard]] ContextDescription ParseContext(const nlohmann::json& json);

}  // namespace QarEcsStates
