#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/di/DiException.h"
#include "engine/di/TypeName.h"

namespace Engine::Di {

// Reusable objects. A pool is filled with its initial size when its binding is created and grows by
// one when spawned empty. Subclasses hook creation, spawn and despawn (OnCreated runs once per
// object, before its first OnSpawned). The idle object spawned next is the one despawned last.
template <class TValue>
class MemoryPool {
public:
    using ItemFactory = std::function<std::shared_ptr<TValue>()>;

    MemoryPool() = default;
    MemoryPool(const MemoryPool&) = delete;  // two pools would hand out the same objects
    MemoryPool& operator=(const MemoryPool&) = delete;
    virtual ~MemoryPool() = default;

    // Called once by the pool's binding.
    void Setup(ItemFactory factory, std::size_t initialSize) {
        if (factory_) throw DiException("[MemoryPool] " + TypeNameOf<TValue>() + " pool is set up twice");
        factory_ = std::move(factory);
        Resize(initialSize);
    }

    std::shared_ptr<TValue> Spawn() {
        std::shared_ptr<TValue> item;
        if (inactive_.empty()) {
            item = Create();
        } else {
            item = std::move(inactive_.back());
            inactive_.pop_back();
        }
        active_.push_back(item);
        OnSpawned(*item);
        return item;
    }

    // Fails for an object that is not out of this pool (never spawned here, or despawned already).
    void Despawn(const std::shared_ptr<TValue>& item) {
        auto it = std::find(active_.begin(), active_.end(), item);
        if (!item || it == active_.end())
            throw DiException("[MemoryPool] Despawned a " + TypeNameOf<TValue>() + " that is not spawned from this pool");
        active_.erase(it);
        OnDespawned(*item);
        inactive_.push_back(item);
    }

    // Makes the number of idle objects exactly `idle`.
    void Resize(std::size_t idle) {
        while (inactive_.size() > idle) inactive_.pop_back();
        while (inactive_.size() < idle) inactive_.push_back(Create());
    }

    [[nodiscard]] std::size_t NumActive() const noexcept { return active_.size(); }
    [[nodiscard]] std::size_t NumInactive() const noexcept { return inactive_.size(); }
    [[nodiscard]] std::size_t NumTotal() const noexcept { return active_.size() + inactive_.size(); }

protected:
    virtual void OnCreated(TValue& /*item*/) {}
    virtual void OnSpawned(TValue& /*item*/) {}
    virtual void OnDespawned(TValue& /*item*/) {}

private:
    std::shared_ptr<TValue> Create() {
        if (!factory_) throw DiException("[MemoryPool] " + TypeNameOf<TValue>() + " pool is used before it is set up");
        auto item = factory_();
        if (!item) throw DiException("[MemoryPool] The factory of the " + TypeNameOf<TValue>() + " pool gave no object");
        OnCreated(*item);
        return item;
    }

    ItemFactory factory_;
    std::vector<std::shared_ptr<TValue>> inactive_;
    std::vector<std::shared_ptr<TValue>> active_;
};

}  // namespace Engine::Di
