#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Analytics {

using TextParameters = std::vector<std::pair<std::string, std::string>>;

// The narrow part of the outside attribution service that the game calls; a logging
// implementation stands in for it on the desktop.
class IAppsFlyerSdk {
public:
    virtual ~IAppsFlyerSdk() = default;
    virtual void SendEvent(const std::string& name, const TextParameters& parameters) = 0;
    // The install's attribution identifier; empty when the service has none.
    [[nodiscard]] virtual std::string GetAppsFlyerId() = 0;
};

// "[AppsFlyerSdk] SendEvent ad ad_type=Banner state=Fail"; no attribution identifier.
class LoggingAppsFlyerSdk final : public IAppsFlyerSdk {
public:
    void SendEvent(const std::string& name, const TextParameters& parameters) override;
    [[nodiscard]] std::string GetAppsFlyerId() override { return {}; }
};

}  // namespace Analytics
