#pragma once

#include <memory>

#include "analytics/AEventHandler.h"
#include "analytics/sdk/IFirebaseAnalyticsSdk.h"

namespace Analytics {

// Sends pipeline events to the analytics service: a double as a floating-point parameter, a 64-bit
// integer as an integer parameter, anything else as text ("True"/"False" for a bool).
class FirebaseEventHandler final : public AEventHandler {
public:
    explicit FirebaseEventHandler(std::shared_ptr<IFirebaseAnalyticsSdk> sdk,
                                  Engine::Core::RuntimePlatform platform = BuildPlatform())
        : AEventHandler(platform), sdk_(std::move(sdk)) {}

protected:
    void SendEvent(const std::string& eventName, const EventParameters& parameters) override;

private:
    std::shared_ptr<IFirebaseAnalyticsSdk> sdk_;
};

}  // namespace Analytics
