#pragma once

#include <memory>

#include "engine/di/Contracts.h"
#include "engine/di/SignalBus.h"
#include "shell/INotifier.h"

namespace Proxifier {

// Turns a proxy's reports into SignalProxyBefore and SignalProxyAfter on the bus. Firing is
// synchronous, so the proxied call starts only after every "before" subscriber has run.
class ProxySignalNotifier : public INotifier {
public:
    using Contracts = Engine::Di::Contracts<INotifier>;
    using Inject = Engine::Di::Inject<std::shared_ptr<Engine::Di::SignalBus>>;

    explicit ProxySignalNotifier(std::shared_ptr<Engine::Di::SignalBus> signalBus) : _signalBus(std::move(signalBus)) {}

    void Before(std::shared_ptr<const IMethodMessage> message) override;
    void After(std::shared_ptr<const IReturnMessage> message) override;

private:
    std::shared_ptr<Engine::Di::SignalBus> _signalBus;
};

}  // namespace Proxifier
