#pragma once

#include <chrono>
#include <cstdint>

namespace Utils {

// A moment with the clock offset it was read in: UTC readings have offset 0, local readings the
// device's offset from UTC at that moment.
struct DateTimeOffset {
    std::chrono::system_clock::time_point UtcDateTime{};
    std::chrono::seconds Offset{0};

    [[nodiscard]] std::int64_t ToUnixTimeSeconds() const noexcept {
        return std::chrono::floor<std::chrono::seconds>(UtcDateTime.time_since_epoch()).count();
    }
    [[nodiscard]] std::int64_t ToUnixTimeMilliseconds() const noexcept {
        return std::chrono::floor<std::chrono::milliseconds>(UtcDateTime.time_since_epoch()).count();
    }
};

class IDateTimeService {
public:
    virtual ~IDateTimeService() = default;
    [[nodiscard]] virtual DateTimeOffset UtcNow() = 0;
    [[nodiscard]] virtual DateTimeOffset Now() = 0;
};

// The system clock.
class DateTimeService final : public IDateTimeService {
public:
    [[nodiscard]] DateTimeOffset UtcNow() override;
    [[nodiscard]] DateTimeOffset Now() override;
};

}  // namespace Utils
