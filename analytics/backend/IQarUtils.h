#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Analytics::Backend {

// Ordered parameters: name and value (absent when not known yet).
using QarParams = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Endpoint URLs, path parameters, the device identifier and small text checks of the backend
// client. The URL builders throw when the server URL is empty or not allowed.
class IQarUtils {
public:
    virtual ~IQarUtils() = default;
    [[nodiscard]] virtual std::string GetUniqueDeviceId() = 0;
    [[nodiscard]] virtual std::string GetSessionInputUrl() = 0;
    [[nodiscard]] virtual std::string GetEventInputUrl() = 0;
    [[nodiscard]] virtual std::string GetBalanceInputUrl() = 0;
    [[nodiscard]] virtual std::string GetDeviceInputUrl() = 0;
    [[nodiscard]] virtual std::string GetCrushInputUrl() = 0;
    [[nodiscard]] virtual std::string GetUserDetailsInputUrl() = 0;
    [[nodiscard]] virtual std::string GetThirdPartyInputUrl() = 0;
    [[nodiscard]] virtual std::string GetPurchaseInputUrl() = 0;
    [[nodiscard]] virtual std::string GetRemoteConfigOutputUrl() = 0;
    // "device_id", "user_uid", "location_uid", in this order; the uids are "-" when unknown.
    [[nodiscard]] virtual QarParams GetBaseParams() = 0;
    [[nodiscard]] virtual QarParams GetAppKeyAndDeviceIdParams() = 0;
    [[nodiscard]] virtual bool IsNullEmptyOrWhitespace(const std::optional<std::string>& input) = 0;
    [[nodiscard]] virtual bool IsPictureValid(const std::optional<std::string>& pictureUrl) = 0;
    [[nodiscard]] virtual std::string GetStringFromBytes(std::span<const unsigned char> bytes) = 0;
};

}  // namespace Analytics::Backend
