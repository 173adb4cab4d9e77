#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/AtomicFile.h"

namespace Utils {

class DataPool;

// File operations of the saved files. Writes and deletes never throw: a failure is logged as an
// error line with its message and the call returns, leaving what was on disk before. A write goes
// to a temporary file beside the target and is renamed into place, so an interrupted write never
// leaves a truncated file. The folder and rename operations throw std::filesystem::filesystem_error.
namespace FileHandling {

// Creates the folder that will hold fileName, with its parents, when missing.
void CreateDirectoryIfDoesntExist(const std::filesystem::path& fileName);
// Replaces the file's whole text; a durable write is on the device, with its folder, on return.
void CreateDirectoryIfDoesntExistAndWriteAllText(
    const std::filesystem::path& filename, std::string_view contents,
    Engine::Core::AtomicFile::Durability durability = Engine::Core::AtomicFile::Durability::Cached);
// Replaces the file's content with the first Position bytes of the pool's buffer.
void CreateDirectoryIfDoesntExistAndWriteBytes(const std::filesystem::path& filename, const DataPool& dataPool);
// Moves filePath to destinationPath when filePath exists; fails when the destination exists.
void RenameIfExists(const std::filesystem::path& filePath, const std::filesystem::path& destinationPath);
// Deletes the file when it exists; a missing file is not an error.
void DeleteIfExists(const std::filesystem::path& path);

}  // namespace FileHandling

}  // namespace Utils
