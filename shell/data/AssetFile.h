#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace Shell::AssetFile {

// The game's data files ship with it, so a missing or damaged one is a build fault, never read
// as absent: each failure throws std::runtime_error "[Assets] Can't read <file>: <reason>".

[[noreturn]] void Fail(const std::filesystem::path& file, const char* reason);

// The file's parsed JSON.
[[nodiscard]] nlohmann::json Read(const std::filesystem::path& file);

// Runs read over the file's JSON; what it throws is reported like a damaged file.
template <class Reader>
auto Parse(const std::filesystem::path& file, Reader&& read) -> decltype(read(nlohmann::json{})) {
    const nlohmann::json json = Read(file);
    try {
        return read(json);
    } catch (const std::exception& error) {
        Fail(file, error.what());
    }
}

// The pieces the data files are made of; each throws std::runtime_error naming the member.
// {"x": number, "y": number, "z": number}.
[[nodiscard]] Engine::Core::Vector3 VectorMember(const nlohmann::json& object, const char* key);
[[nodiscard]] std::string TextOf(const nlohmann::json& value, const char* name);
[[nodiscard]] const nlohmann::json& ListMember(const nlohmann::json& object, const char* key);
// A list of {"Name": text, "Width": pixels, "Height": pixels}: each a sprite of its own named
// texture, drawn by the display from the name.
[[nodiscard]] std::vector<std::shared_ptr<const Engine::Core::Sprite>> SpritesMember(const nlohmann::json& object,
                                                                                    const char* key);

}  // namespace Shell::AssetFile
