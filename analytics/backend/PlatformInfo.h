#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Analytics::Backend {

// The device facts the backend's bodies carry, each as the text sent. "Unknown" where the
// platform has no answer.
struct PlatformFacts {
    std::string PlatformName;     // the engine's name of the run-time platform: "LinuxPlayer", "Android"
    std::string EnginePlatform;   // its lower-case form, "ios" for the iPhone player
    std::string OperatingSystem;  // name and version
    std::string DeviceModel;
    std::string DeviceName;
    std::string Resolution;       // "1280 x 720 @ 60Hz"
    std::string Density;          // dots per inch
    std::string ProcessorType;
    std::string GraphicsDeviceVersion;
    std::string SystemMemoryMegabytes;
    std::string BatteryLevel;     // 0 to 1, or -1 when it cannot be read
    std::string Orientation;      // "Portrait", "LandscapeLeft", ...
    bool Online = false;
    std::string Locale;           // the system language's name: "English"
    std::string AppVersion;
};

// Where the client reads the device facts. Tests use a fixed set so bodies compare exactly.
class IPlatformInfo {
public:
    virtual ~IPlatformInfo() = default;
    [[nodiscard]] virtual PlatformFacts Facts() = 0;
};

// What the game knows of the screen on desktop; absent while no window is open.
struct ScreenFacts {
    int Width = 0;
    int Height = 0;
    int RefreshRate = 0;
    float Dpi = 0;
};

// The facts of a Linux desktop, read from the system (uname, /proc, /sys, the network
// interfaces, the locale). Whatever cannot be read is "Unknown".
class LinuxPlatformInfo final : public IPlatformInfo {
public:
    LinuxPlatformInfo(std::string appVersion, std::string languageName, std::optional<ScreenFacts> screen = std::nullopt);
    [[nodiscard]] PlatformFacts Facts() override;

private:
    std::string appVersion_;
    std::string languageName_;
    std::optional<ScreenFacts> screen_;
};

// The Android platform's classes; other platforms have none. Its only use here is reading a
// secure setting ("android_id").
class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;
    [[nodiscard]] virtual std::optional<std::string> GetSecureSetting(const std::string& name) noexcept = 0;
};

// Linux has no Android classes: every answer is absent, and nothing fails.
class LinuxAndroidBridge final : public IAndroidBridge {
public:
    [[nodiscard]] std::optional<std::string> GetSecureSetting(const std::string&) noexcept override { return std::nullopt; }
};

}  // namespace Analytics::Backend
