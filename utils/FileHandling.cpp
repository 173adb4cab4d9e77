/*
 * Creates, replaces, moves and deletes files. The writes and the delete run their work inside
 * LoggingErrors, which ends an exception in the log, while the folder and rename functions let
 * theirs reach the caller. Both writes go through AtomicFile::Write and do not call the folder
 * function here.
 */
#include "utils/FileHandling.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "utils/DataPool.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <stdexcept>
#include <system_error>

namespace Utils::FileHandling {

namespace {

// The caller gets no result, so it cannot tell a logged failure from a success.
template <class Work>
void LoggingErrors(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Engine::Core::Log::Error(error.what());
    } catch (...) {
        Engine::Core::Log::Error("unknown error");
    }
}

}  // namespace

void CreateDirectoryIfDoesntExist(const std::filesystem::path& fileName) {
    const auto folder = fileName.parent_path();
    // A bare file name has an empty parent path, and there is then no folder to create.
    if (!folder.empty() && !std::filesystem::exists(folder)) std::filesystem::create_directories(folder);
}

void CreateDirectoryIfDoesntExistAndWriteAllText(const std::filesystem::path& filename, std::string_view contents,
                                                 Engine::Core::AtomicFile::Durability durability) {
    LoggingErrors([&] { Engine::Core::AtomicFile::Write(filename, contents, durability); });
}

void CreateDirectoryIfDoesntExistAndWriteBytes(const std::filesystem::path& filename, const DataPool& dataPool) {
    LoggingErrors([&] {
        // Checked before the view is built, because string_view does not test its length against
        // the buffer. Zero is allowed and gives empty content, and a position equal to the size
        // gives the whole buffer. The exception ends in LoggingErrors, before anything is written.
        if (dataPool.Position < 0 || static_cast<std::size_t>(dataPool.Position) > dataPool.Buffer.size())
            throw std::out_of_range("data pool position " + std::to_string(dataPool.Position) + " is outside its buffer");
        const auto* bytes = reinterpret_cast<const char*>(dataPool.Buffer.data());
        Engine::Core::AtomicFile::Write(filename, std::string_view(bytes, static_cast<std::size_t>(dataPool.Position)));
    });
}

void RenameIfExists(const std::filesystem::path& filePath, const std::filesystem::path& destinationPath) {
    if (!std::filesystem::exists(filePath)) return;
    // Plain rename would replace an existing destination; this one refuses in the same step.
    if (::renameat2(AT_FDCWD, filePath.c_str(), AT_FDCWD, destinationPath.c_str(), RENAME_NOREPLACE) == 0) return;
    // Saved at once, since later calls may change errno.
    const int error = errno;
    // These two codes can mean that the flag or the call is not supported, and lead to the
    // fallback below. Any other code, such as EEXIST for a taken destination, is thrown.
    if (error != EINVAL && error != ENOSYS)
        throw std::filesystem::filesystem_error("can't move", filePath, destinationPath, std::error_code(error, std::generic_category()));
    // A file system without the no-replace rename: test first, then move.
    if (std::filesystem::exists(destinationPath))
        throw std::filesystem::filesystem_error("can't move", filePath, destinationPath, std::make_error_code(std::errc::file_exists));
    std::filesystem::rename(filePath, destinationPath);
}

void DeleteIfExists(const std::filesystem::path& path) {
    LoggingErrors([&] {
        std::error_code error;
        // This overload reports a failed check through the error code instead of throwing; a
        // failure of remove below does throw, and is logged.
        if (!std::filesystem::exists(path, error)) return;
        std::filesystem::remove(path);
    });
}

}  // namespace Utils::FileHandling
