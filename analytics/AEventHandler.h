#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/DefaultNamePattern.h"
#include "analytics/EventParameters.h"
#include "analytics/IAnalyticHandler.h"
#include "engine/core/Application.h"
#include "engine/di/SignalTypeInfo.h"

namespace Analytics {

// The platform the game was built for, which the platform marks compare with.
[[nodiscard]] constexpr Engine::Core::RuntimePlatform BuildPlatform() noexcept {
#if defined(__ANDROID__)
    return Engine::Core::RuntimePlatform::Android;
#elif defined(__APPLE__)
    return Engine::Core::RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return Engine::Core::RuntimePlatform::WindowsPlayer;
#else
    return Engine::Core::RuntimePlatform::LinuxPlayer;
#endif
}

// Turns analytic signals and marked proxied calls into named events with parameters; a sink's own
// handler only says how to send one (SendEvent). Marks limited to a sink type are compared with the
// handler's run-time type. Main thread only.
class AEventHandler : public IAnalyticHandler {
public:
    explicit AEventHandler(Engine::Core::RuntimePlatform platform = BuildPlatform()) : platform_(platform) {}

    void HandleSignal(const Engine::Di::SignalRef& signal) override;
    void HandleSignalProxyBefore(const Proxifier::IMethodMessage& methodMessage) override;
    void HandleSignalProxyAfter(const Proxifier::IReturnMessage& methodMessage) override;
    void HandleAnalyticables(const std::vector<std::shared_ptr<IAnalyticable>>& analyticables) override;

protected:
    virtual void SendEvent(const std::string& eventName, const EventParameters& parameters) = 0;

private:
    // Fills parameters from the object's fields; false when the condition field holds false.
    bool ScanParameters(const void* object, const Engine::Di::SignalTypeInfo& type, const std::string& conditionField,
                        EventParameters& parameters);
    [[nodiscard]] bool Allowed(const Engine::Di::Marks& marks) const;
    [[nodiscard]] std::string ConditionField(const Engine::Di::Marks& marks) const;
    [[nodiscard]] std::string OverriddenName(const Engine::Di::Marks& marks) const;

    Engine::Core::RuntimePlatform platform_;

protected:
    std::unique_ptr<INamePattern> _namePattern = std::make_unique<DefaultNamePattern>();
};

}  // namespace Analytics
