#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Plugins::Extensions::SpreadsheetUtil {

// Where the spreadsheet service is and how to reach it. The address and the pass phrase belong
// to each project and never to the source: they are read from a settings file kept outside the
// repository ("SpreadsheetsSettings.json", see DefaultPath), and nothing here logs the pass phrase.
struct SpreadsheetSettings {
    static constexpr const char* FileName = "SpreadsheetsSettings.json";

    // The service's address, the target of the form post: https, or plain http to this machine
    // (127.0.0.1, localhost, [::1]), since the form carries the pass phrase.
    std::string Url;
    // The spreadsheet document, sent as "ssid".
    std::string Spreadsheet;
    // The service's pass phrase, sent as "pass". No built-in value.
    std::string Password;
    // Seconds a request is awaited.
    float Timeout = 20.0f;

    // Reads the JSON object {"Url", "Spreadsheet", "Password", "Timeout"}; an absent member keeps
    // its default. Throws std::runtime_error naming the file when it cannot be read, is not such an
    // object, has a member of the wrong type, an address that is neither https nor plain http to this
    // machine, or a time-out
    // that is not a positive number of seconds. The messages never hold the pass phrase.
    [[nodiscard]] static SpreadsheetSettings Load(const std::filesystem::path& file);

    // The settings file's place: $SOLITAIRE_SPREADSHEET_SETTINGS when set, else FileName in
    // $XDG_CONFIG_HOME/solitaire, else in ~/.config/solitaire; nothing when none of these is known.
    [[nodiscard]] static std::optional<std::filesystem::path> DefaultPath();
};

}  // namespace Plugins::Extensions::SpreadsheetUtil
