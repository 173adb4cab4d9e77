#pragma once

#include "engine/core/Callbacks.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Core {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };
// "LinuxPlayer", "Android", "IPhonePlayer", ...
[[nodiscard]] std::string_view ToString(RuntimePlatform platform) noexcept;

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
    Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown
};
// The member's name: "English", "German", ...
[[nodiscard]] std::string_view ToString(SystemLanguage language) noexcept;
// From a POSIX locale such as "de_DE.UTF-8" or "zh_TW"; Unknown when not recognised.
[[nodiscard]] SystemLanguage SystemLanguageFromLocale(std::string_view locale) noexcept;

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Facts about the running app and the device, and the app's way out to the system. The host
// sets the facts; headless, the outside calls (open URL, vibrate) are recorded.
class Application {
public:
    explicit Application(std::filesystem::path persistentDataPath = {});

    // Where files that outlive runs go; the host sets it (tests use a temporary folder).
    [[nodiscard]] const std::filesystem::path& persistentDataPath() const noexcept { return dataPath_; }
    [[nodiscard]] RuntimePlatform platform() const noexcept { return platform_; }
    void platform(RuntimePlatform value) noexcept { platform_ = value; }
    [[nodiscard]] SystemLanguage systemLanguage() const noexcept { return language_; }
    void systemLanguage(SystemLanguage value) noexcept { language_ = value; }
    [[nodiscard]] const std::string& version() const noexcept { return version_; }
    void version(std::string value) { version_ = std::move(value); }
    [[nodiscard]] NetworkReachability internetReachability() const noexcept { return reachability_; }
    void internetReachability(NetworkReachability value) noexcept { reachability_ = value; }
    [[nodiscard]] int targetFrameRate() const noexcept { return targetFrameRate_; }
    void targetFrameRate(int value) noexcept { targetFrameRate_ = value; }

    // A random identifier made once per install and kept in the data folder ("device-id"); never
    // a hardware id. Without a data folder it lasts for the run.
    [[nodiscard]] const std::string& deviceUniqueIdentifier();

    void OpenURL(const std::string& url);
    void Vibrate();
    // Form escaping: letters, digits and "-_.~" stay; a space becomes "+"; every other byte,
    // "+" included, becomes "%XX" (upper-case hex) of its UTF-8 byte.
    [[nodiscard]] static std::string EscapeURL(std::string_view text);

    // Asks for an orderly quit; the engine carries it out at the end of the frame.
    void Quit() noexcept { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const noexcept { return quitRequested_; }
    [[nodiscard]] bool isPaused() const noexcept { return paused_; }
    [[nodiscard]] bool isFocused() const noexcept { return focused_; }

    // Listeners; the engine calls them with its exception boundary around each.
    Callbacks<bool> pauseChanged;
    Callbacks<bool> focusChanged;
    Callbacks<> quitting;

    // Host side: how URLs are opened and the device vibrates. Headless, both only record.
    void SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }
    void SetVibrator(std::function<void()> vibrator) { vibrator_ = std::move(vibrator); }
    [[nodiscard]] const std::vector<std::string>& openedUrls() const noexcept { return openedUrls_; }
    [[nodiscard]] int vibrations() const noexcept { return vibrations_; }

private:
    friend class Engine;
    std::filesystem::path dataPath_;
    RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    SystemLanguage language_ = SystemLanguage::English;
    std::string version_ = "1.0";
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate_ = 30;
    std::string deviceId_;
    std::function<void(const std::string&)> urlOpener_;
    std::function<void()> vibrator_;
    std::vector<std::string> openedUrls_;
    int vibrations_ = 0;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace Engine::Core
