/*
 * Turns a JSON settings file into checked settings and works out where that file lies by default.
 * Load copies the members that are present over the defaults and only then checks the address and
 * the time-out, so defaults pass the same tests as values from the file. Each failed check throws
 * through Fail, so the caller never receives half-read settings. DefaultPath only builds a path;
 * it does not look whether a file is there.
 */
#include "tools/spreadsheet/SpreadsheetSettings.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Plugins::Extensions::SpreadsheetUtil {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error(fmt::format("[SpreadsheetSettings] Can't read {}: {}", file.string(), reason));
}

// A missing key leaves the field as it was; a null or a number is refused rather than converted.
void ReadText(const nlohmann::json& object, const char* key, std::string& field, const std::filesystem::path& file) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_string()) Fail(file, fmt::format("\"{}\" is not a text", key));
    field = found->get<std::string>();
}

// Plain http would carry the pass phrase in the clear, so it is taken only for this machine.
bool IsLoopbackHttp(std::string_view url) {
    constexpr std::string_view Scheme = "http://";
    if (!url.starts_with(Scheme)) return false;
    const std::string_view rest = url.substr(Scheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    // Brackets are handled first because an IPv6 address has colons of its own: "[::1]:8080" gives
    // "[::1]", while "localhost:8080" is cut at the colon.
    if (host.starts_with("[")) {
        host = host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
    } else if (const auto colon = host.find(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

SpreadsheetSettings SpreadsheetSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file, "no such file or not readable");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception&) {
        // The parser's message may quote the file's text, and with it the pass phrase.
        Fail(file, "not JSON");
    }
    if (!json.is_object()) Fail(file, "not a JSON object");
    SpreadsheetSettings settings;
    ReadText(json, "Url", settings.Url, file);
    ReadText(json, "Spreadsheet", settings.Spreadsheet, file);
    ReadText(json, "Password", settings.Password, file);
    if (const auto timeout = json.find("Timeout"); timeout != json.end()) {
        if (!timeout->is_number()) Fail(file, "\"Timeout\" is not a number");
        settings.Timeout = timeout->get<float>();
    }
    // An absent "Url" is still empty here and fails this test, so that member is in effect
    // required.
    if (!settings.Url.starts_with("https://") && !IsLoopbackHttp(settings.Url))
        Fail(file, "\"Url\" is not an https address (plain http only to this machine)");
    // Infinity is greater than zero, so the sign test alone would let it through.
    if (!std::isfinite(settings.Timeout) || settings.Timeout <= 0.0f)
        Fail(file, "\"Timeout\" is not a positive number of seconds");
    return settings;
}

std::optional<std::filesystem::path> SpreadsheetSettings::DefaultPath() {
    // A variable that is set but empty counts as unset, here and below.
    if (const char* explicitFile = std::getenv("SOLITAIRE_SPREADSHEET_SETTINGS"); explicitFile && *explicitFile)
        return std::filesystem::path(explicitFile);
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::filesystem::path(config) / "solitaire" / FileName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "solitaire" / FileName;
    return std::nullopt;
}

}  // namespace Plugins::Extensions::SpreadsheetUtil
