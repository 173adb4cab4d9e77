#pragma once

#include <memory>
#include <vector>

#include "analytics/IAnalyticable.h"
#include "engine/di/SignalTypeInfo.h"
#include "shell/INotifier.h"

namespace Analytics {

// One event handler of a sink: it hears every analytic signal and every proxied call.
class IAnalyticHandler {
public:
    virtual ~IAnalyticHandler() = default;
    virtual void HandleSignal(const Engine::Di::SignalRef& signal) = 0;
    virtual void HandleSignalProxyBefore(const Proxifier::IMethodMessage& methodMessage) = 0;
    virtual void HandleSignalProxyAfter(const Proxifier::IReturnMessage& methodMessage) = 0;
    virtual void HandleAnalyticables(const std::vector<std::shared_ptr<IAnalyticable>>& analyticables) = 0;
};

}  // namespace Analytics
