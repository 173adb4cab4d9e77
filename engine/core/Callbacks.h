#pragma once

#include "engine/rx/Disposable.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::Core {

// A list of listeners called in the order they were added; disposing a subscription removes its
// listener, also while the list is being called. Main thread only.
template <typename... Args>
class Callbacks {
public:
    using Listener = std::function<void(Args...)>;

    Rx::DisposablePtr Subscribe(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), false});
        entries_.push_back(entry);
        return Rx::Disposable::Create([weak = std::weak_ptr<Entry>(entry), this] {
            auto strong = weak.lock();
            if (!strong) return;
            strong->removed = true;
            std::erase(entries_, strong);
        });
    }

    // Each listener through call(listener), so that the caller decides how failures are handled.
    void ForEach(const std::function<void(const Listener&)>& call) const {
        const auto entries = entries_;
        for (const auto& e : entries)
            if (!e->removed) call(e->listener);
    }

    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }

private:
    struct Entry {
        Listener listener;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace Engine::Core
