#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What the two source generators share: the text conventions of the files they write for the
// game's scripts, the checks of names they put into code or paths, and the way files are saved.
namespace Tools {

// A description the generator's output could not express; nothing is written for it.
class GeneratorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view CrLf = "\r\n";
// The source-file extension of the game's scripts.
inline constexpr const char* ScriptExtension = ".cs";

// The eight banner lines and the empty line after them, naming the generator.
[[nodiscard]] std::string Banner(std::string_view generatorName);

// Parts joined by a separator, with none after the last.
[[nodiscard]] std::string Join(const std::vector<std::string>& parts, std::string_view separator);

// A name of letters, digits and "_" that does not begin with a digit.
[[nodiscard]] bool IsIdentifier(std::string_view name) noexcept;
// A reserved word of the scripts' language, which no parameter or member may be named.
[[nodiscard]] bool IsKeyword(std::string_view name) noexcept;
// Identifiers joined by ".".
[[nodiscard]] bool IsNamespace(std::string_view name) noexcept;

// Writes the whole text as UTF-8 through a temporary file renamed over the target, so a failed
// write never leaves half a file; an error names the file.
void SaveFile(const std::filesystem::path& file, const std::string& text);

}  // namespace Tools
