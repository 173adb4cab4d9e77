#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Core::AtomicFile {

// Writes text to a temporary file beside path and renames it into place, so that a crash mid-
// write leaves the previous file whole. Creates the folder when missing. Throws
// std::filesystem::filesystem_error or std::runtime_error with the failure.
void Write(const std::filesystem::path& path, std::string_view text);

// The file's whole text; nothing when it does not exist. Throws std::runtime_error when it exists
// but cannot be read.
[[nodiscard]] std::optional<std::string> Read(const std::filesystem::path& path);

}  // namespace Engine::Core::AtomicFile
