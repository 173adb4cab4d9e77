#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AtomicFile.h"

namespace Shell {

// The one way the shell reads and writes its stored files (saved game, settings, analytics
// counters). A stored file that exists but cannot be read or parsed must not stop the game from
// starting: it is logged as an error naming the file, moved aside to "<name>.corrupt" (replacing
// an older copy) so the player's data is kept for a bug report, and read as absent. Moving it
// aside also means the error is logged once, not at every read. A file that parses but has
// members that can't be used keeps the rest: those members take their defaults and are named in
// one warning. Writes go through a temporary file renamed into place, so a crash mid-save keeps
// the previous file; writes and deletes never throw (failures are logged).
namespace StoredFile {

// Far above any file the game writes (a whole saved table is about 36 KB): a larger file is
// damage and is set aside without being read, so a stored file can never cost much memory.
inline constexpr std::uintmax_t MaxBytes = 1024 * 1024;

// What a reader had to leave at its default: one entry per member, as a phrase naming it.
using Notes = std::vector<std::string>;

// The whole text of the file, nothing when it does not exist. Throws when it exists but cannot
// be read or holds more than MaxBytes.
[[nodiscard]] std::optional<std::string> ReadText(const std::filesystem::path& path);

// Logs "[owner] Can't read <path>: <reason>" (the reason cut short) and moves the file aside.
void SetAside(const std::filesystem::path& path, std::string_view owner, std::string_view reason);

// Logs one warning "[owner] <path>: <notes>, so they take their defaults" when there are notes.
void LogDefaults(const std::filesystem::path& path, std::string_view owner, const Notes& notes);

// Reads the file and hands its text and a notes list to parse, which returns the record as a
// std::shared_ptr. Null when the file does not exist, or when reading or parsing fails (then set
// aside); notes that parse left are logged once.
template <class Parse>
auto Load(const std::filesystem::path& path, std::string_view owner, Parse&& parse)
    -> decltype(parse(std::string{}, std::declval<Notes&>())) {
    try {
        const std::optional<std::string> text = ReadText(path);
        if (!text) return nullptr;
        Notes notes;
        auto record = parse(*text, notes);
        LogDefaults(path, owner, notes);
        return record;
    } catch (const std::exception& error) {
        SetAside(path, owner, error.what());
    }
    return nullptr;
}

// Creates the folder when missing and replaces the file's text.
void Write(const std::filesystem::path& path, std::string_view text,
           Engine::Core::AtomicFile::Durability durability = Engine::Core::AtomicFile::Durability::Cached);
// Deletes the file when it exists.
void Delete(const std::filesystem::path& path);
// Flushes the files that exist, then the folder that holds them, to the device: what was written,
// renamed or deleted there before survives a power cut. Failures are logged.
void Sync(const std::vector<std::filesystem::path>& paths, std::string_view owner);
// Removes what writes killed mid-way left beside the file.
void RemoveTemporaries(const std::filesystem::path& path, std::string_view owner);

}  // namespace StoredFile

}  // namespace Shell
