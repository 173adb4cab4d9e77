/*
 * Collects the device facts of a Linux desktop as ready-made text for the request bodies. Facts()
 * reads the system afresh at each call, through small helpers that return empty text when a source
 * is missing, and turns that into "Unknown" at the end. Battery level is the exception, with "-1"
 * for no answer.
 */
#include "analytics/backend/PlatformInfo.h"

#include <fmt/format.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <string_view>

namespace Analytics::Backend {

namespace {

constexpr const char* Unknown = "Unknown";

// Text made of whitespace alone gives an empty string, which callers treat as no answer.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line)) return {};
    return Trimmed(line);
}

std::string OrUnknown(std::string text) { return text.empty() ? std::string(Unknown) : text; }

// Takes the first matching entry, since cpuinfo repeats it for each logical processor. Some
// architectures have no such line; the result is then empty.
std::string ProcessorType() {
    std::ifstream file("/proc/cpuinfo");
    std::string line;
    while (std::getline(file, line)) {
        if (!line.starts_with("model name")) continue;
        const auto colon = line.find(':');
        if (colon != std::string::npos) return Trimmed(line.substr(colon + 1));
    }
    return {};
}

// The kernel gives whole percent, so "87" becomes "0.87". A machine without BAT0, or text that is
// not a number, gives "-1".
std::string Battery() {
    const std::string capacity = FirstLine("/sys/class/power_supply/BAT0/capacity");
    if (capacity.empty()) return "-1";
    try {
        return fmt::format("{}", std::stoi(capacity) / 100.0);
    } catch (const std::exception&) {
        return "-1";
    }
}

// Any interface up and running besides loopback counts as a way out.
bool Online() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool online = false;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An interface without an address has a null pointer here and does not count.
        if (!entry->ifa_addr) continue;
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) online = true;
    }
    // The list is allocated by getifaddrs and has to be released on the way out of a successful
    // call.
    freeifaddrs(list);
    return online;
}

}  // namespace

LinuxPlatformInfo::LinuxPlatformInfo(std::string appVersion, std::string languageName, std::optional<ScreenFacts> screen)
    : appVersion_(std::move(appVersion)), languageName_(std::move(languageName)), screen_(screen) {}

PlatformFacts LinuxPlatformInfo::Facts() {
    PlatformFacts facts;
    facts.PlatformName = "LinuxPlayer";
    facts.EnginePlatform = "linuxplayer";
    utsname names{};
    facts.OperatingSystem = uname(&names) == 0 ? fmt::format("{} {}", names.sysname, names.release) : std::string(Unknown);
    facts.DeviceModel = OrUnknown(FirstLine("/sys/devices/virtual/dmi/id/product_name"));
    // One byte is held back and stays zero, because gethostname need not terminate a name it cuts
    // short.
    char host[256] = {};
    facts.DeviceName = gethostname(host, sizeof host - 1) == 0 ? OrUnknown(host) : std::string(Unknown);
    if (screen_ && screen_->Width > 0 && screen_->Height > 0) {
        facts.Resolution = fmt::format("{} x {} @ {}Hz", screen_->Width, screen_->Height, screen_->RefreshRate);
        facts.Density = screen_->Dpi > 0 ? fmt::format("{}", screen_->Dpi) : std::string(Unknown);
    } else {
        facts.Resolution = Unknown;
        facts.Density = Unknown;
    }
    facts.ProcessorType = OrUnknown(ProcessorType());
    facts.GraphicsDeviceVersion = Unknown;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Widened before multiplying, so the byte count cannot overflow a 32-bit long. With 4194304
    // pages of 4096 bytes the result is "16384".
    facts.SystemMemoryMegabytes = pages > 0 && pageSize > 0
                                      ? fmt::format("{}", static_cast<long long>(pages) * pageSize / (1024 * 1024))
                                      : std::string(Unknown);
    facts.BatteryLevel = Battery();
    facts.Orientation = Unknown;
    facts.Online = Online();
    facts.Locale = OrUnknown(languageName_);
    facts.AppVersion = OrUnknown(appVersion_);
    return facts;
}

}  // namespace Analytics::Backend
