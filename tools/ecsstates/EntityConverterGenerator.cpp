/*
 * Writes the C# source of three classes for one entity context: a serializable state, a converter
 * between entity and state, and a service for lists. ParseContext turns a JSON description into
 * the names and types that GenerateConverter takes. GenerateConverter checks them, keeps the
 * serializable components and has GetContextFiles fill the templates. The result is only text with
 * its target paths; the class files are written when EntityConverterFileService::Save is called
 * with it. The order of the components in the input is the order in all the generated blocks.
 */
#include "tools/ecsstates/EntityConverterGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "tools/GeneratorText.h"

namespace QarEcsStates {

using Tools::CrLf;
using Tools::ScriptExtension;
using Tools::GeneratorError;

// One buffer shared by all the block builders. Each of them overwrites it and returns a copy, so a
// block stays intact when the next is built, but two generations must not run at the same time on
// different threads.
std::string EntityConverterGenerator::Builder;

namespace {

// Callers rely on this not returning: the code after a failed check assumes that the check held.
[[noreturn]] void Refuse(const std::string& context, const std::string& why) {
    throw GeneratorError("[EntityConverterGenerator] Can't make the converter of " + context + ": " + why);
}

// A piece may itself span several lines, and an empty piece still takes up a line of its own.
std::string Body(const std::vector<std::string>& pieces) { return Tools::Join(pieces, CrLf); }

}  // namespace

// The two lists are parallel: entry i of one belongs to entry i of the other. All checks come
// before the output folder is made, so refused input leaves no folder behind.
Vo::ContextFiles EntityConverterGenerator::GenerateConverter(const std::filesystem::path& outputFolder, const std::string& contextName,
                                                             const std::vector<std::string>& componentsName,
                                                             const std::vector<ComponentType>& componentsType) {
    // The name becomes a folder, part of a namespace and the start of class names, so it has to be
    // a plain identifier. It is quoted in the message because it may be empty or hold spaces.
    if (!Tools::IsIdentifier(contextName) || Tools::IsKeyword(contextName))
        Refuse("\"" + contextName + "\"", "the context's name is not a name");
    if (componentsName.size() != componentsType.size())
        Refuse(contextName, std::to_string(componentsName.size()) + " component names for " +
                                std::to_string(componentsType.size()) + " component types");
    Vo::ContextData context{contextName, {}, {}};
    for (std::size_t i = 0; i < componentsType.size(); ++i) {
        // Skipped before its name and namespace are checked, so a component that is not
        // serializable can't cause a refusal.
        if (!componentsType[i].serializable) continue;
        const std::string& name = componentsName[i];
        if (!Tools::IsIdentifier(name) || Tools::IsKeyword(name)) Refuse(contextName, "\"" + name + "\" is not a component name");
        // Two components of one name would give the state class two fields of the same name. Only
        // components already kept are compared.
        if (std::any_of(context.Components.begin(), context.Components.end(), [&](const auto& c) { return c.Name == name; }))
            Refuse(contextName, "two components are named " + name);
        if (!Tools::IsNamespace(componentsType[i].nameSpace))
            Refuse(contextName, "the component " + name + " has no namespace the using lines could name");
        context.Components.push_back({name});
        context.NameSpaces.push_back(componentsType[i].nameSpace);
    }
    // Components often share a namespace, and each should give one using line. The first
    // occurrence sets the place: A, B, A becomes A, B.
    std::vector<std::string> unique;
    for (const std::string& nameSpace : context.NameSpaces)
        if (std::find(unique.begin(), unique.end(), nameSpace) == unique.end()) unique.push_back(nameSpace);
    context.NameSpaces = std::move(unique);
    std::filesystem::create_directories(outputFolder);
    return GetContextFiles(outputFolder, context);
}

Vo::ContextFiles EntityConverterGenerator::GetContextFiles(const std::filesystem::path& outputFolder, const Vo::ContextData& context) {
    // For the output folder "out" and the context Game, the files go to out/Game below the current
    // directory, and their names start with GameEntityState, GameEntityConverter and
    // GameEntityConverterService.
    const std::filesystem::path folder = std::filesystem::absolute(outputFolder) / context.Name;
    std::filesystem::create_directories(folder);
    const std::string nameSpaces = GetNameSpacesBody(context);
    Vo::ContextFiles files;
    files.StateFileInfo = folder / (context.Name + "EntityState" + ScriptExtension);
    files.StateFile = EntityConverterGeneratorTemplates::GetEntityState(nameSpaces, context.Name, GetStateProperties(context));
    files.SerializerFileInfo = folder / (context.Name + "EntityConverter" + ScriptExtension);
    files.SerializerFile = EntityConverterGeneratorTemplates::GetConverter(nameSpaces, context.Name, GetStateConverterMethodBody(context),
                                                                           GetEntityConverterMethodBody(context));
    files.SerializerServiceFileInfo = folder / (context.Name + "EntityConverterService" + ScriptExtension);
    files.SerializerServiceFile = EntityConverterGeneratorTemplates::GetConverterService(context.Name);
    return files;
}

// The line end goes before each entry but the first, so the block has none at its end, where the
// template's own join adds it. With no namespaces the block is empty.
std::string EntityConverterGenerator::GetNameSpacesBody(const Vo::ContextData& context) {
    Builder.clear();
    for (std::size_t i = 0; i < context.NameSpaces.size(); ++i) {
        if (i != 0) Builder += CrLf;
        Builder += "using " + context.NameSpaces[i] + ";";
    }
    return Builder;
}

// Calls piece with each component's name and joins the results. The three builders below differ
// only in the template they pass, which keeps their blocks in the same component order.
template <class F>
std::string EntityConverterGenerator::PerComponent(const Vo::ContextData& context, F piece) {
    std::vector<std::string> pieces;
    for (const Vo::ComponentData& component : context.Components) pieces.push_back(piece(component.Name));
    Builder = Body(pieces);
    return Builder;
}

std::string EntityConverterGenerator::GetStateProperties(const Vo::ContextData& context) {
    return PerComponent(context, [](const std::string& k) { return EntityConverterGeneratorTemplates::GetStateProperty(k); });
}

std::string EntityConverterGenerator::GetStateConverterMethodBody(const Vo::ContextData& context) {
    return PerComponent(context, [&](const std::string& k) { return EntityConverterGeneratorTemplates::GetComponent(context.Name, k); });
}

// The counterpart of the block above: that one fills the state from the entity, this one fills the
// entity from the state.
std::string EntityConverterGenerator::GetEntityConverterMethodBody(const Vo::ContextData& context) {
    return PerComponent(context, [&](const std::string& k) { return EntityConverterGeneratorTemplates::GetAddComponent(context.Name, k); });
}

std::string EntityConverterGeneratorTemplates::GetEntityState(const std::string& nameSpaces, const std::string& context,
                                                              const std::string& properties) {
    return Body({
        Tools::Banner("EntityConverterGenerator"),
        nameSpaces,  // an empty block leaves its empty line
        "",
        "namespace QarEcsStates." + context,
        "{",
        "\t[System.Serializable]",
        "\tpublic class " + context + "EntityState",
        "\t{",
        properties,  // with no components, the one empty line between the braces
        "\t}",
        "}",
    });
}

// The blocks copies and adds come in already indented for the method bodies they land in. The
// generated ConvertToState declares the names components and state, which the copies block uses,
// so renaming either here means changing GetComponent too.
std::string EntityConverterGeneratorTemplates::GetConverter(const std::string& nameSpaces, const std::string& context,
                                                            const std::string& copies, const std::string& adds) {
    const std::string x = context;
    return Body({
        Tools::Banner("EntityConverterGenerator"),
        std::string("using ") + EcsNamespace + ";",
        "using QarEcsStates.Interfaces;",
        nameSpaces,
        "",
        "namespace QarEcsStates." + x,
        "{",
        "\tpublic class " + x + "EntityConverter : IEntityConverter<" + x + "Entity, " + x + "EntityState>",
        "\t{",
        "\t\tpublic " + x + "EntityState ConvertToState(" + x + "Entity entity)",
        "\t\t{",
        "\t\t\tvar components = 0;",
        "\t\t\tvar state = new " + x + "EntityState();",
        copies,
        "\t\t\treturn components > 0 ? state : null;",
        "\t\t}",
        "\t\tpublic void ConvertToEntity(" + x + "Entity entity, " + x + "EntityState state)",
        "\t\t{",
        adds,
        "\t\t}",
        "\t}",
        "}",
    });
}

// Takes no namespace block because the generated service names only the context, entity and state
// types, not the components.
std::string EntityConverterGeneratorTemplates::GetConverterService(const std::string& context) {
    const std::string x = context;
    return Body({
        Tools::Banner("EntityConverterGenerator"),
        "using QarEcsStates.Interfaces;",
        "using QarEcsStates.Abstracts;",
        "",
        "namespace QarEcsStates." + x,
        "{",
        "\tpublic class " + x + "EntityConverterService : AbstractEntityConverterService<" + x + "Context, " + x + "Entity, " + x +
            "EntityState>",
        "\t{",
        "\t\tpublic " + x + "EntityConverterService(IEntityConverter<" + x + "Entity, " + x + "EntityState> converter) : base(converter)",
        "\t\t{",
        "\t\t}",
        "\t}",
        "}",
    });
}

// For Position this gives the fields HasPosition and Position, the latter of type
// PositionComponent. GetComponent and GetAddComponent write code that uses both, so the naming
// must stay the same in all three.
std::string EntityConverterGeneratorTemplates::GetStateProperty(const std::string& component) {
    return Body({"\t\tpublic bool Has" + component + ";", "\t\tpublic " + component + "Component " + component + ";"});
}

// The generated counter goes up once per component found. If it is still 0 at the end, the
// converter returns null instead of an empty state.
std::string EntityConverterGeneratorTemplates::GetComponent(const std::string& context, const std::string& component) {
    const std::string& k = component;
    return Body({
        "\t\t\tstate.Has" + k + " = entity.HasComponent(" + context + "ComponentsLookup." + k + ");",
        "\t\t\tif(state.Has" + k + ") {",
        "\t\t\t\tstate." + k + " = entity.GetComponent(" + context + "ComponentsLookup." + k + ") as " + k + "Component;",
        "\t\t\t\tcomponents++;",
        "\t\t\t}",
    });
}

// The generated test of the Has flag leaves out components that the entity lacked when the state
// was taken.
std::string EntityConverterGeneratorTemplates::GetAddComponent(const std::string& context, const std::string& component) {
    const std::string& k = component;
    return Body({"\t\t\tif(state.Has" + k + ")", "\t\t\t\tentity.AddComponent(" + context + "ComponentsLookup." + k + ", state." + k + ");"});
}

// The files are saved one by one, so an exception from one save leaves the later files unwritten.
void EntityConverterFileService::Save(const Vo::ContextFiles& files) {
    Tools::SaveFile(files.StateFileInfo, files.StateFile);
    Tools::SaveFile(files.SerializerFileInfo, files.SerializerFile);
    Tools::SaveFile(files.SerializerServiceFileInfo, files.SerializerServiceFile);
}

// Checks the shape of the JSON before reading each value, so a wrong description fails with a
// message that names the field. Whether the texts are usable names is left to GenerateConverter.
// Unknown keys are ignored.
ContextDescription ParseContext(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("context") || !json.at("context").is_string())
        throw std::runtime_error("the description needs a \"context\" text");
    ContextDescription description;
    description.context = json.at("context").get<std::string>();
    // Without this key both lists stay empty, which GenerateConverter accepts.
    if (json.contains("components")) {
        if (!json.at("components").is_array()) throw std::runtime_error("\"components\" must be a list");
        for (const nlohmann::json& component : json.at("components")) {
            if (!component.is_object() || !component.contains("name") || !component.at("name").is_string())
                throw std::runtime_error("a component needs a \"name\" text");
            // A key that is absent leaves the member at the default that ComponentType gives it.
            ComponentType type;
            if (component.contains("namespace")) {
                if (!component.at("namespace").is_string()) throw std::runtime_error("a component's \"namespace\" must be a text");
                type.nameSpace = component.at("namespace").get<std::string>();
            }
            if (component.contains("serializable")) {
                if (!component.at("serializable").is_boolean()) throw std::runtime_error("\"serializable\" must be true or false");
                type.serializable = component.at("serializable").get<bool>();
            }
            // Name and type are added together, which keeps the two lists equal in length as
            // GenerateConverter demands.
            description.names.push_back(component.at("name").get<std::string>());
            description.types.push_back(type);
        }
    }
    return description;
}

}  // namespace QarEcsStates
