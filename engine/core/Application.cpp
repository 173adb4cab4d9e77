/*
 * Turns platform and language values into names, maps a locale string to a language, and keeps a
 * random device id. The id is resolved on first request, from memory, then the data folder, then
 * fresh random data, and later requests return the same member. URL and vibration requests are
 * recorded first and then handed to the host's callback, if one was set.
 */
#include "engine/core/Application.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <utility>

namespace Engine::Core {
namespace {

// Indexed by the numeric value of SystemLanguage, so the order must match the enum exactly: index
// 10 is "English" in both. A language added to only one of them shifts the names after it.
constexpr std::array<std::string_view, 44> LanguageNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian",
    "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai",
    "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional", "Hindi", "Unknown"};

// Codes are lower case and compared whole. Several may share a language, as "nb", "nn" and "no"
// do. "zh" is not here because one code can't tell the two scripts apart; SystemLanguageFromLocale
// settles it before searching this table.
constexpr std::pair<std::string_view, SystemLanguage> LocaleCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic}, {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish}, {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English}, {"et", SystemLanguage::Estonian}, {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish}, {"fr", SystemLanguage::French}, {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek}, {"he", SystemLanguage::Hebrew}, {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic}, {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean}, {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish}, {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian}, {"ru", SystemLanguage::Russian}, {"sh", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish}, {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai}, {"tr", SystemLanguage::Turkish}, {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"hi", SystemLanguage::Hindi},
};

constexpr std::string_view DeviceIdFile = "device-id";

// Accepts just the form NewDeviceId writes. A stored id with a trailing newline or upper-case
// digits fails and gets replaced.
bool IsDeviceId(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewDeviceId() {
    std::random_device source;
    std::string id;
    // Zero padding keeps the length fixed at 4 * 8 = 32 digits. Unpadded, a draw of 0x1f would add
    // only "1f", and IsDeviceId would reject the stored id on the next run.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", source());
    return id;
}

}  // namespace

std::string_view ToString(RuntimePlatform platform) noexcept {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "LinuxPlayer";
}

std::string_view ToString(SystemLanguage language) noexcept {
    const auto index = static_cast<std::size_t>(language);
    return index < LanguageNames.size() ? LanguageNames[index] : "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) noexcept {
    std::string code;
    for (char c : locale) {
        // Stops at the first non-letter: "de_DE.UTF-8" gives "de", and an empty locale gives an
        // empty code that ends as Unknown. The cast matters because isalpha is undefined for
        // negative char values.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "zh") {
        // Traditional script for Taiwan, Hong Kong and Macau, simplified elsewhere.
        const bool traditional = locale.find("TW") != std::string_view::npos || locale.find("HK") != std::string_view::npos ||
                                 locale.find("MO") != std::string_view::npos || locale.find("Hant") != std::string_view::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const auto& [prefix, language] : LocaleCodes)
        if (code == prefix) return language;
    return SystemLanguage::Unknown;
}

Application::Application(std::filesystem::path persistentDataPath) : dataPath_(std::move(persistentDataPath)) {}

const std::string& Application::deviceUniqueIdentifier() {
    // An empty deviceId_ means not resolved yet.
    if (!deviceId_.empty()) return deviceId_;
    if (dataPath_.empty()) return deviceId_ = NewDeviceId();
    const auto file = dataPath_ / DeviceIdFile;
    try {
        // A missing file or malformed text falls through to a new id, just as a logged read
        // failure does.
        if (auto stored = AtomicFile::Read(file); stored && IsDeviceId(*stored)) return deviceId_ = *stored;
    } catch (const std::exception& e) {
        Log::Error("[Application] Can't read " + file.string() + ": " + e.what());
    }
    // Set before the write, so a failed write still leaves one stable id for this run; the next
    // run then tries again.
    deviceId_ = NewDeviceId();
    try {
        AtomicFile::Write(file, deviceId_);
    } catch (const std::exception& e) {
        Log::Error("[Application] Can't write " + file.string() + ": " + e.what());
    }
    return deviceId_;
}

void Application::OpenURL(const std::string& url) {
    // Recorded before the opener runs, so the URL stays listed even if the opener throws.
    openedUrls_.push_back(url);
    if (urlOpener_) urlOpener_(url);
}

void Application::Vibrate() {
    ++vibrations_;
    if (vibrator_) vibrator_();
}

std::string Application::EscapeURL(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // "a b+c" becomes "a+b%2Bc": a literal plus has to be escaped, since a bare one stands for
        // a space. Going through the unsigned byte keeps values above 127 at two hex digits, so
        // the UTF-8 bytes C3 A9 give "%C3%A9".
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') escaped += c;
        else if (c == ' ') escaped += '+';
        else escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace Engine::Core
