#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Shell {

// The one way the shell reads and writes its stored files (saved game, settings, analytics
// counters). A stored file that exists but cannot be read or parsed must not stop the game from
// starting: it is logged as an error naming the file, moved aside to "<name>.corrupt" (replacing
// an older copy) so the player's data is kept for a bug report, and read as absent. Moving it
// aside also means the error is logged once, not at every read. Writes go through a temporary
// file renamed into place, so a crash mid-save keeps the previous file; writes and deletes never
// throw (failures are logged).
namespace StoredFile {

// The whole text of the file, nothing when it does not exist. Throws when it exists but cannot
// be read.
[[nodiscard]] std::optional<std::string> ReadText(const std::filesystem::path& path);

// Logs "[owner] Can't read <path>: <reason>" and moves the file aside.
void SetAside(const std::filesystem::path& path, std::string_view owner, std::string_view reason);

// Reads the file and hands its text to parse, which returns the record as a std::shared_ptr.
// Null when the file does not exist, or when reading or parsing fails (then set aside).
template <class Parse>
auto Load(const std::filesystem::path& path, std::string_view owner, Parse&& parse)
    -> decltype(parse(std::string{})) {
    try {
        const std::optional<std::string> text = ReadText(path);
        if (!text) return nullptr;
        return parse(*text);
    } catch (const std::exception& error) {
        SetAside(path, owner, error.what());
    }
    return nullptr;
}

// Creates the folder when missing and replaces the file's text.
void Write(const std::filesystem::path& path, std::string_view text);
// Deletes the file when it exists.
void Delete(const std::filesystem::path& path);

}  // namespace StoredFile

}  // namespace Shell
