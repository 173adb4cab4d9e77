#pragma once

#include <memory>

#include "analytics/AEventHandler.h"
#include "analytics/sdk/IAppsFlyerSdk.h"

namespace Analytics {

// Sends pipeline events to the attribution service, every value as text.
class AppsFlyerEventHandler final : public AEventHandler {
public:
    explicit AppsFlyerEventHandler(std::shared_ptr<IAppsFlyerSdk> sdk, Engine::Core::RuntimePlatform platform = BuildPlatform())
        : AEventHandler(platform), sdk_(std::move(sdk)) {}

protected:
    void SendEvent(const std::string& eventName, const EventParameters& parameters) override;

private:
    std::shared_ptr<IAppsFlyerSdk> sdk_;
};

}  // namespace Analytics
