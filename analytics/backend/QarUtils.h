#pragma once

#include "analytics/backend/IQarUtils.h"
#include "analytics/backend/UserParams.h"

#include <functional>
#include <string_view>

namespace Analytics::Backend {

// Where QarUtils reads what changes during a run. Each source may be called from worker threads
// (the transport builds path parameters there), so each must be safe to call from any thread.
struct QarUtilsSources {
    std::function<std::string()> ServerUrl;
    std::function<std::optional<std::string>()> DeviceId;
    std::function<UserParams()> CurrentUserParams;
    std::function<std::string()> UniqueDeviceId;
};

class QarUtils final : public IQarUtils {
public:
    explicit QarUtils(QarUtilsSources sources);

    [[nodiscard]] std::string GetUniqueDeviceId() override;
    [[nodiscard]] std::string GetSessionInputUrl() override { return Endpoint("sessions"); }
    [[nodiscard]] std::string GetEventInputUrl() override { return Endpoint("events"); }
    [[nodiscard]] std::string GetBalanceInputUrl() override { return Endpoint("balances"); }
    [[nodiscard]] std::string GetDeviceInputUrl() override { return Endpoint("devices"); }
    // The server's crash-report route.
    [[nodiscard]] std::string GetCrushInputUrl() override { return Endpoint("crashes"); }
    [[nodiscard]] std::string GetUserDetailsInputUrl() override { return Endpoint("userprops"); }
    [[nodiscard]] std::string GetThirdPartyInputUrl() override { return Endpoint("thirdparty"); }
    [[nodiscard]] std::string GetPurchaseInputUrl() override { return Endpoint("purchases"); }
    [[nodiscard]] std::string GetRemoteConfigOutputUrl() override { return Endpoint("o/sdk?"); }
    [[nodiscard]] QarParams GetBaseParams() override;
    [[nodiscard]] QarParams GetAppKeyAndDeviceIdParams() override;
    [[nodiscard]] bool IsNullEmptyOrWhitespace(const std::optional<std::string>& input) override;
    [[nodiscard]] bool IsPictureValid(const std::optional<std::string>& pictureUrl) override;
    [[nodiscard]] std::string GetStringFromBytes(std::span<const unsigned char> bytes) override;

private:
    [[nodiscard]] std::string Endpoint(std::string_view word) const;

    QarUtilsSources sources_;
};

// One path segment made safe: letters, digits and "-._~" pass, every other byte becomes "%XX",
// so an outside value can never add a segment, a query or a fragment.
[[nodiscard]] std::string EscapePathSegment(std::string_view value);

// The path-parameter text: "/" and the escaped value of each parameter in order (absent gives
// an empty segment).
[[nodiscard]] std::string BuildPathParams(const QarParams& params);

// The public-address lookup's answer, trimmed, when it is an IPv4 or IPv6 address; else "-".
[[nodiscard]] std::string ParsePublicAddress(std::string_view answer);

// https with any host, or http with a loopback host (127.0.0.0/8, "localhost", "[::1]").
[[nodiscard]] bool IsAllowedServerUrl(std::string_view url);

}  // namespace Analytics::Backend
