/*
 * Wraps each report in a signal type of its own, so subscribers can listen for starting and
 * returning calls separately.
 */
#include "shell/ProxySignalNotifier.h"

#include "shell/ProxySignals.h"

namespace Proxifier {

void ProxySignalNotifier::Before(std::shared_ptr<const IMethodMessage> message) {
    _signalBus->Fire(SignalProxyBefore{std::move(message)});
}

void ProxySignalNotifier::After(std::shared_ptr<const IReturnMessage> message) {
    _signalBus->Fire(SignalProxyAfter{std::move(message)});
}

}  // namespace Proxifier
