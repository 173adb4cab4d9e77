#pragma once

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/Factory.h"

namespace ContainerUtil {

// Binds the container's factory interface for TValue from TArgs... to TFactory, single.
template <class TValue, class TFactory, class... TArgs>
Engine::Di::ScopeBinder BindFactoryInterface(Engine::Di::DiContainer& container) {
    return Engine::Di::ScopeBinder(
        container.Bind<Engine::Di::IFactory<TValue, TArgs...>>().template To<TFactory>().AsSingle().StatementHandle());
}

// Rebinds T, single, to what `factory` creates, falling back to the T bound before (the default
// value) when the factory gives nothing. The default is resolved now, while the old binding stands.
template <class T>
void RebindValue(Engine::Di::DiContainer& container, std::shared_ptr<Engine::Di::IFactory<T>> factory) {
    auto defaultValue = container.Resolve<T>();
    container.Rebind<T>()
        .FromMethod([factory, defaultValue](Engine::Di::DiContainer&) {
            auto created = factory->Create();
            return created ? created : defaultValue;
        })
        .AsSingle();
}

}  // namespace ContainerUtil
