/*
 * Gathers the fixed names used for preferences and event fields, and the conversion of the
 * engine's platform name.
 */
#pragma once

#include <string>
#include <string_view>

namespace Analytics::Backend {

struct Constants {
    static constexpr const char* DeviceIDKey = "DeviceID";
    static constexpr const char* AndroidIDKey = "AndroidID";
    // Kept on the device between runs: under a changed name, existing installs would count as
    // first launches again.
    static constexpr const char* FirstAppLaunch = "QarAnalytics.FirstAppLaunch";
    static constexpr const char* FirstAppLaunchSegment = "firstAppLaunch";
    // A changed name would make the uid already stored on a device count as absent.
    static constexpr const char* UserUidKey = "QarAnalytics.UserUid";
    static constexpr const char* MessageIDKey = "c.i";
    static constexpr const char* TitleDataKey = "title";
    static constexpr const char* MessageDataKey = "message";
    static constexpr const char* ImageUrlKey = "c.m";
    static constexpr const char* ActionButtonKey = "c.b";
    static constexpr const char* SoundDataKey = "sound";

    // The engine's platform name in lower case, "ios" for the iPhone player: "linuxplayer",
    // "android".
    [[nodiscard]] static std::string EnginePlatform(std::string_view platformName);
};

}  // namespace Analytics::Backend
