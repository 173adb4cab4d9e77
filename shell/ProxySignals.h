#pragma once

#include <memory>

#include "shell/INotifier.h"

namespace Proxifier {

// A proxied service's call is about to run.
struct SignalProxyBefore {
    std::shared_ptr<const IMethodMessage> MethodMessage;
};

// A proxied service's call has returned.
struct SignalProxyAfter {
    std::shared_ptr<const IReturnMessage> ReturnMessage;
};

}  // namespace Proxifier
