#pragma once

#include <functional>
#include <optional>
#include <string>

#include "analytics/EventParameters.h"

namespace Analytics {

// The narrow part of the outside social service that the game calls; a logging implementation
// stands in for it on the desktop.
class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;
    [[nodiscard]] virtual bool IsInitialized() = 0;
    [[nodiscard]] virtual bool IsLoggedIn() = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
};

// Initialises at once (calling back on the caller's thread), never logged in.
class LoggingFacebookSdk final : public IFacebookSdk {
public:
    [[nodiscard]] bool IsInitialized() override { return initialized_; }
    [[nodiscard]] bool IsLoggedIn() override { return false; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum, const EventParameters& parameters) override;

private:
    bool initialized_ = false;
};

}  // namespace Analytics
