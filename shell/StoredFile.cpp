/*
 * Reads, replaces, deletes and flushes small text files, and turns damage into log lines. The Load
 * template drives the reading: ReadText, the caller's parse, then LogDefaults, with SetAside as
 * the way out when an exception is thrown. No state is kept between calls. Sync has to come after
 * the writes and deletes it is meant to make durable.
 */
#include "shell/StoredFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "utils/FileHandling.h"

namespace Shell::StoredFile {

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    return Engine::Core::AtomicFile::Read(path, MaxBytes);
}

void SetAside(const std::filesystem::path& path, std::string_view owner, std::string_view reason) {
    Engine::Core::Log::Error(fmt::format("[{}] Can't read {}: {}", owner, path.string(), Engine::Core::Log::Excerpt(reason)));
    std::filesystem::path aside = path;
    // Appends to the whole name, so "a.json" becomes "a.json.corrupt"; replacing the extension
    // would lose the ".json".
    aside += ".corrupt";
    std::error_code error;
    // The error_code form does not throw on a failed rename. Load calls this from its catch block,
    // where a new exception would reach its caller.
    std::filesystem::rename(path, aside, error);
    if (error)
        Engine::Core::Log::Error(fmt::format("[{}] Can't keep {}: {}", owner, aside.string(), error.message()));
}

void LogDefaults(const std::filesystem::path& path, std::string_view owner, const Notes& notes) {
    if (notes.empty()) return;
    // A member missing from every card of a table is named once.
    Notes distinct;
    // Keeps the first occurrence of each note in its original order: a, b, a is logged as "a; b".
    for (const std::string& note : notes)
        if (std::find(distinct.begin(), distinct.end(), note) == distinct.end()) distinct.push_back(note);
    Engine::Core::Log::Warning(fmt::format("[{}] {}: {}, so they take their defaults", owner, path.string(),
                                           Engine::Core::Log::Excerpt(fmt::format("{}", fmt::join(distinct, "; ")))));
}

void Write(const std::filesystem::path& path, std::string_view text, Engine::Core::AtomicFile::Durability durability) {
    Utils::FileHandling::CreateDirectoryIfDoesntExistAndWriteAllText(path, text, durability);
}

void Delete(const std::filesystem::path& path) { Utils::FileHandling::DeleteIfExists(path); }

void Sync(const std::vector<std::filesystem::path>& paths, std::string_view owner) {
    // Catches per path, so one file or folder that can't be flushed does not keep the rest from
    // being tried.
    const auto sync = [owner](const std::filesystem::path& path) {
        try {
            Engine::Core::AtomicFile::Sync(path);
        } catch (const std::exception& error) {
            Engine::Core::Log::Error(fmt::format("[{}] Can't flush {}: {}", owner, path.string(), error.what()));
        }
    };
    // Each folder once, after its files: it keeps their names, and the deletion of a file that
    // is gone since.
    std::vector<std::filesystem::path> folders;
    for (const std::filesystem::path& path : paths) {
        std::error_code error;
        // A deleted file has nothing to flush itself; its folder is still collected below, which
        // is what records the deletion.
        if (std::filesystem::exists(path, error)) sync(path);
        // A bare name such as "a.json" has an empty parent path, which can't be opened as a
        // folder, so the current folder stands in.
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const std::filesystem::path& folder : folders) sync(folder);
}

void RemoveTemporaries(const std::filesystem::path& path, std::string_view owner) {
    if (const int removed = Engine::Core::AtomicFile::RemoveTemporaries(path); removed > 0)
        Engine::Core::Log::Warning(fmt::format("[{}] Removed {} unfinished write(s) of {}", owner, removed, path.string()));
}

}  // namespace Shell::StoredFile
