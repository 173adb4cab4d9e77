#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Core::AtomicFile {

// How far a write goes before it returns. Cached leaves the new text to the system's cache (a
// power cut may still lose it, never half of it); Durable flushes the text to the device before
// the rename and the folder after it, so the new file survives a power cut once Write returns.
enum class Durability { Cached, Durable };

// Writes text to a temporary file beside path and renames it into place, so that a crash mid-
// write leaves the previous file whole. Creates the folder when missing. Throws
// std::filesystem::filesystem_error or std::runtime_error with the failure.
void Write(const std::filesystem::path& path, std::string_view text, Durability durability = Durability::Cached);

// The file's whole text; nothing when it does not exist. Throws std::runtime_error when it exists
// but cannot be read, or when it holds more than maxBytes (it is then not read at all).
[[nodiscard]] std::optional<std::string> Read(const std::filesystem::path& path,
                                              std::uintmax_t maxBytes = UINTMAX_MAX);

// Flushes a file's text, or a folder's names (what was renamed or deleted in it), to the device.
// Throws std::runtime_error with the failure.
void Sync(const std::filesystem::path& path);

// Removes the temporaries that writes of path left behind when the process was killed mid-write.
// Never throws; returns how many were removed.
int RemoveTemporaries(const std::filesystem::path& path) noexcept;

}  // namespace Engine::Core::AtomicFile
