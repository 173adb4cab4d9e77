/*
 * Reads the shipped JSON files and checks the pieces the asset loaders take from them. Errors
 * raised by the member helpers carry only the member's name; the file's name is added when Parse
 * catches them and passes their text to Fail.
 */
#include "shell/data/AssetFile.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/AtomicFile.h"
#include "shell/JsonFields.h"

namespace Shell::AssetFile {

void Fail(const std::filesystem::path& file, const char* reason) {
    throw std::runtime_error(fmt::format("[Assets] Can't read {}: {}", file.string(), reason));
}

nlohmann::json Read(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        // An empty optional means there is no file. It is reported after the try block, so that
        // the handler does not wrap the message a second time.
        text = Engine::Core::AtomicFile::Read(file);
        if (text) return nlohmann::json::parse(*text);
    } catch (const std::exception& error) {
        Fail(file, error.what());
    }
    Fail(file, "no such file");
}

Engine::Core::Vector3 VectorMember(const nlohmann::json& object, const char* key) {
    const nlohmann::json& v = JsonFields::ObjectMember(object, key);
    return {JsonFields::FloatMember(v, "x"), JsonFields::FloatMember(v, "y"), JsonFields::FloatMember(v, "z")};
}

// The name serves only the error text: the number 5 passed as "Name" gives "Name" in quotes, then:
// must be a text, not number.
std::string TextOf(const nlohmann::json& value, const char* name) {
    if (!value.is_string()) throw std::runtime_error(fmt::format("\"{}\" must be a text, not {}", name, value.type_name()));
    return value.get<std::string>();
}

// The result refers into the given object, so the document must outlive it.
const nlohmann::json& ListMember(const nlohmann::json& object, const char* key) {
    const nlohmann::json& list = JsonFields::Member(object, key);
    if (!list.is_array()) throw std::runtime_error(fmt::format("\"{}\" must be a list, not {}", key, list.type_name()));
    return list;
}

std::vector<std::shared_ptr<const Engine::Core::Sprite>> SpritesMember(const nlohmann::json& object, const char* key) {
    std::vector<std::shared_ptr<const Engine::Core::Sprite>> sprites;
    for (const nlohmann::json& entry : ListMember(object, key)) {
        const std::string name = TextOf(JsonFields::Member(entry, "Name"), "Name");
        const std::int32_t width = JsonFields::Int32Member(entry, "Width");
        const std::int32_t height = JsonFields::Int32Member(entry, "Height");
        auto texture = std::make_shared<const Engine::Core::Texture>(name, width, height);
        // Sprite and texture share one size, and entries with the same name still get separate
        // textures.
        sprites.push_back(std::make_shared<const Engine::Core::Sprite>(name, std::move(texture), static_cast<float>(width),
                                                                       static_cast<float>(height)));
    }
    return sprites;
}

}  // namespace Shell::AssetFile
