/*
 * Pairs the system clock's instant with an offset from UTC in seconds: zero for UtcNow, the local
 * zone's for Now.
 */
#include "utils/IDateTimeService.h"

#include <ctime>

namespace Utils {

DateTimeOffset DateTimeService::UtcNow() { return {std::chrono::system_clock::now(), std::chrono::seconds(0)}; }

DateTimeOffset DateTimeService::Now() {
    // Read once, so the offset, daylight saving included, belongs to the returned instant.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {now, std::chrono::seconds(local.tm_gmtoff)};
}

}  // namespace Utils
