#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace Utils {

class IFirstStartService {
public:
    virtual ~IFirstStartService() = default;
    // Records this start; on the very first start also runs firstStartAction (when given) and
    // keeps the time. Saves at once.
    virtual void SaveFirstStart(const std::function<void()>& firstStartAction) = 0;
    // The UTC time of the first start; nothing when none was recorded.
    [[nodiscard]] virtual std::optional<std::chrono::system_clock::time_point> GetFirstStartTimeUtc() = 0;
};

}  // namespace Utils
