#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/MemoryPool.h"

namespace Engine::Di {

// Binds a memory pool TPool of TValue to itself, single and created with the container, filled with
// `initialSize` objects. Objects are made by `create` (given the pool's container), or built by the
// container through TValue's Inject list when no method is given.
template <class TValue, class TPool = MemoryPool<TValue>>
ScopeBinder BindMemoryPool(DiContainer& container, std::size_t initialSize,
                           std::function<std::shared_ptr<TValue>(DiContainer&)> create = nullptr) {
    static_assert(std::is_base_of_v<MemoryPool<TValue>, TPool>, "a pool derives from MemoryPool<TValue>");
    auto binder = container.Bind<TPool>().FromMethod([initialSize, create](DiContainer& c) {
        auto pool = c.Instantiate<TPool>();
        std::function<std::shared_ptr<TValue>()> factory;
        if (create) factory = [&c, create] { return create(c); };
        else if constexpr (Detail::CanInstantiate<TValue>) factory = [&c] { return c.Instantiate<TValue>(); };
        else throw DiException("[MemoryPool] " + TypeNameOf<TValue>() + " pool needs a create method");
        pool->Setup(std::move(factory), initialSize);
        return pool;
    });
    binder.AsSingle().NonLazy();
    return ScopeBinder(binder.StatementHandle());
}

}  // namespace Engine::Di
