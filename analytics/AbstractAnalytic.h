/*
 * Declares the base that joins one container's signal bus to a list of analytic handlers. Handlers
 * and extra signal types are added first, Init then makes the subscriptions, and Dispose releases
 * them. The bus, container and handlers are held by shared ownership, while signal types are held
 * only by address.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "analytics/IAnalyticHandler.h"
#include "analytics/IAnalyticable.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalId.h"
#include "engine/rx/Disposable.h"

namespace Analytics {

// A sink: it hands every analytic signal and every proxied call of its container to its handlers,
// in the order they were added. Init subscribes once; Dispose drops the subscriptions and empties
// the shared list of signal types.
class AbstractAnalytic : public Engine::Rx::IDisposable {
public:
    using Contracts = Engine::Di::Contracts<Engine::Rx::IDisposable>;
    using Inject = Engine::Di::Inject<std::vector<std::shared_ptr<IAnalyticable>>, std::shared_ptr<Engine::Di::SignalBus>,
                                      std::shared_ptr<Engine::Di::DiContainer>>;

    AbstractAnalytic(std::vector<std::shared_ptr<IAnalyticable>> analyticables, std::shared_ptr<Engine::Di::SignalBus> signalBus,
                     std::shared_ptr<Engine::Di::DiContainer> diContainer)
        : _analyticables(std::move(analyticables)), _signalBus(std::move(signalBus)), _diContainer(std::move(diContainer)) {}
    AbstractAnalytic(const AbstractAnalytic&) = delete;  // owns subscriptions
    AbstractAnalytic& operator=(const AbstractAnalytic&) = delete;
    ~AbstractAnalytic() override = default;

    // The Add methods return this object, so that set-up calls can be chained.
    AbstractAnalytic& AddHandler(std::shared_ptr<IAnalyticHandler> handler);
    AbstractAnalytic& AddCustomSignalType(const Engine::Di::SignalTypeInfo& type);
    // Init subscribes to the type under this id, whereas a type from AddCustomSignalType is
    // subscribed without one.
    AbstractAnalytic& AddCustomSignalTypeWithId(Engine::Di::SignalId id, const Engine::Di::SignalTypeInfo& type);

    void Init();
    void Dispose() override;

    // Refers to the live list, so a later AddHandler shows through it and may invalidate iterators
    // taken from it.
    [[nodiscard]] const std::vector<std::shared_ptr<IAnalyticHandler>>& Handlers() const noexcept { return _analyticHandlers; }

private:
    void Deliver(const Engine::Di::SignalRef& signal);

    std::vector<std::shared_ptr<IAnalyticable>> _analyticables;
    std::shared_ptr<Engine::Di::SignalBus> _signalBus;
    std::shared_ptr<Engine::Di::DiContainer> _diContainer;
    // Holds what Init subscribed; the callbacks capture this, so they must be released before the
    // object goes.
    Engine::Rx::CompositeDisposable _disposables;
    std::vector<std::shared_ptr<IAnalyticHandler>> _analyticHandlers;
    // The types are not owned: the descriptions passed in must still exist when Init runs.
    std::vector<std::pair<Engine::Di::SignalId, const Engine::Di::SignalTypeInfo*>> _customSignalTypesWithId;
    std::vector<const Engine::Di::SignalTypeInfo*> _customSignalTypes;
};

}  // namespace Analytics
