/*
 * Connects the signal bus to the handlers. Init subscribes to the proxy signals, the shared list
 * of signal types and the types added by hand, and each callback walks _analyticHandlers when its
 * signal arrives. A handler added after Init therefore gets later signals but misses the
 * analyticables, while a type added after Init is not subscribed. Dispose ends what Init began.
 */
#include "analytics/AbstractAnalytic.h"

#include "analytics/SignalTypesGetter.h"
#include "shell/ProxySignals.h"

namespace Analytics {

AbstractAnalytic& AbstractAnalytic::AddHandler(std::shared_ptr<IAnalyticHandler> handler) {
    _analyticHandlers.push_back(std::move(handler));
    return *this;
}

AbstractAnalytic& AbstractAnalytic::AddCustomSignalType(const Engine::Di::SignalTypeInfo& type) {
    _customSignalTypes.push_back(&type);
    return *this;
}

AbstractAnalytic& AbstractAnalytic::AddCustomSignalTypeWithId(Engine::Di::SignalId id, const Engine::Di::SignalTypeInfo& type) {
    _customSignalTypesWithId.emplace_back(std::move(id), &type);
    return *this;
}

void AbstractAnalytic::Deliver(const Engine::Di::SignalRef& signal) {
    for (const auto& handler : _analyticHandlers) handler->HandleSignal(signal);
}

// Meant for one call: each call adds a whole new set of subscriptions to _disposables, so a second
// would deliver signals twice.
void AbstractAnalytic::Init() {
    _disposables.Add(_signalBus->Subscribe<Proxifier::SignalProxyBefore>([this](const Proxifier::SignalProxyBefore& s) {
        if (!s.MethodMessage) return;
        for (const auto& handler : _analyticHandlers) handler->HandleSignalProxyBefore(*s.MethodMessage);
    }));
    _disposables.Add(_signalBus->Subscribe<Proxifier::SignalProxyAfter>([this](const Proxifier::SignalProxyAfter& s) {
        if (!s.ReturnMessage) return;
        for (const auto& handler : _analyticHandlers) handler->HandleSignalProxyAfter(*s.ReturnMessage);
    }));
    // A copy: a later sink's Init may grow the shared list while it is walked here.
    const auto signalTypes = SignalTypesGetter::GetSignalTypes(*_diContainer);
    for (const Engine::Di::SignalTypeInfo* type : signalTypes)
        _disposables.Add(_signalBus->Subscribe(*type, [this](const Engine::Di::SignalRef& s) { Deliver(s); }));
    for (const Engine::Di::SignalTypeInfo* type : _customSignalTypes)
        _disposables.Add(_signalBus->Subscribe(*type, [this](const Engine::Di::SignalRef& s) { Deliver(s); }));
    for (const auto& [id, type] : _customSignalTypesWithId)
        _disposables.Add(_signalBus->Subscribe(*type, id, [this](const Engine::Di::SignalRef& s) { Deliver(s); }));
    // Comes last, so a handler that publishes a signal from here finds the subscriptions already
    // in place.
    for (const auto& handler : _analyticHandlers) handler->HandleAnalyticables(_analyticables);
}

void AbstractAnalytic::Dispose() {
    SignalTypesGetter::Clear();
    _disposables.Dispose();
}

}  // namespace Analytics
